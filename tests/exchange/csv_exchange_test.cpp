// A year to CSV and a station's CSV file to a year.
#include "exchange/csv_exchange.h"

#include <gtest/gtest.h>

#include "data/text_encoding.h"
#include "files/year_file.h"
#include "tests/support/text_in_pieces.h"

#include <string>

namespace climora {
namespace {

// Runs year_from_csv; on failure it records a test failure with the line and reason and returns an
// empty CsvImport, so the test goes on and its later checks fail as well.
CsvImport imported(std::string_view text, std::optional<int> year = std::nullopt) {
    const Result<CsvImport> result = year_from_csv(text, year);
    if (!result) {
        ADD_FAILURE() << "line " << result.failure().line << ": " << result.reason();
        return {};
    }
    return *result;
}

// Day index of a date in its year.
int day_of(int month, int day, int year) {
    // 1 for 1 January: the date's Julian day less the year's first one, plus one. For example, 29
    // February 2012 is day 31 + 29 = 60.
    return static_cast<int>(julian_day(month, day, year) - year_span(year).first_day + 1);
}

TEST(CsvImport, TakesAStationFileByColumnNames) {
    // Reordered and extra columns, names in other cases, a quoted note with a comma, a missing day, a row
    // of another year and a leap day.
    const CsvImport in = imported(
        "Station,PRCP,Date,TMIN,Remarks,TMAX\r\n"
        "SEA,0.25,2012-01-01,-2.5,\"rain, then sun\",5\r\n"
        "SEA,,2012-01-02,,,\r\n"
        "SEA,1.5,2013-01-01,1,other year,2\r\n"
        "SEA,0,2012-02-29, 3.0 ,leap day,9.5\r\n");
    // With no year chosen the import settles on 2012, the year of the first row and of three of
    // the four rows; the 2013 row is only counted.
    EXPECT_EQ(in.data.file_year, 2012);
    // Three rows are taken: 1 January, 2 January with its empty fields, and 29 February.
    EXPECT_EQ(in.days, 3);
    EXPECT_EQ(in.other_year_rows, 1);
    struct Day {
        int month, day;
        const char *high, *low;
        double prec;
        const char* note;
    };
    // 3 January, which has no row, ends up the same as 2 January, whose row has empty fields. 2012
    // is a leap year, so 31 December is entry 366.
    const Day days[] = {
        {1, 1, "5", "-2.5", 0.25, "rain, then sun"},
        {1, 2, "", "", 0, ""},  // an empty temperature stays empty, an empty amount is 0
        {1, 3, "", "", 0, ""},  // missing from the file
        {2, 29, "9.5", "3.0", 0, "leap day"},
        {12, 31, "", "", 0, ""},
    };
    for (const Day& d : days) {
        const int i = day_of(d.month, d.day, 2012);
        EXPECT_EQ(in.data.day_high[i], d.high) << d.month << "/" << d.day;
        EXPECT_EQ(in.data.day_low[i], d.low) << d.month << "/" << d.day;
        EXPECT_EQ(in.data.day_prec[i], d.prec) << d.month << "/" << d.day;
        EXPECT_EQ(in.data.day_note[i], d.note) << d.month << "/" << d.day;
    }
}

TEST(CsvImport, TheYearCanBeChosen) {
    const std::string text = "date,high,low,precipitation\n2012-12-31,1,0,0\n2013-01-01,2,1,0.5\n";
    // With 2013 chosen, only the second row is read, and 1 January 2013 lands at entry 1.
    const CsvImport in = imported(text, 2013);
    EXPECT_EQ(in.data.file_year, 2013);
    EXPECT_EQ(in.days, 1);
    EXPECT_EQ(in.data.day_high[1], "2");
    EXPECT_EQ(in.data.day_prec[1], 0.5);
}

TEST(CsvImport, NotesAreMadeFitForTheYearFile) {
    const CsvImport in = imported(
        "date,high,low,rain,weather\n"
        "2013-01-01,,,,\"a \"\"quoted\"\" word\"\n"
        "2013-01-02,,,,\"two\nlines\"\n"
        "2013-01-03,,,,0123456789012345678901234567890123456789-cut\n"
        "2013-01-04,,,,caf\xE9\n"
        "2013-01-05,,,,\"\ttabs\tkept\t\"\n");
    // A doubled quote inside quotes becomes an apostrophe, a line break inside quotes a blank, and
    // a note is cut to its first 40 characters, so "-cut" after four runs of ten digits is lost.
    EXPECT_EQ(in.data.day_note[1], "a 'quoted' word");
    EXPECT_EQ(in.data.day_note[5], "\ttabs\tkept\t") << "a year file holds a tab";
    EXPECT_EQ(in.data.day_note[2], "two lines");
    EXPECT_EQ(in.data.day_note[3], "0123456789012345678901234567890123456789");
    // The 8-bit byte 0xE9 comes back as its two-byte UTF-8 form.
    EXPECT_EQ(in.data.day_note[4], "caf\xC3\xA9") << "an 8-bit text is taken as the year file takes it";
    // Only the note cut to 40 characters counts; the quote and line break changes do not.
    EXPECT_EQ(in.notes_cut, 1);
}

TEST(CsvImport, TakesEveryTextAYearFileHoldsAsItsHighAndLow) {
    // What the edit screen lets a user type ("1-2", "--"), and whatever else a year file may hold, by the
    // year file reader's rules: blanks inside quotes are kept, blanks around a bare field are not, a double
    // quote becomes an apostrophe and a line break a blank.
    const CsvImport in = imported(
        "date,high,low,precipitation\n"
        "2013-01-01,1-2,-.,0\n"
        "2013-01-02,5-,--,0\n"
        "2013-01-03,12x,M,0\n"
        "2013-01-04,\" 3 \", 4 ,0\n"
        "2013-01-05,\"say \"\"5\"\"\",\"two\nlines\",0\n");
    // Day 4 keeps the blanks of its quoted " 3 " but loses those around the bare " 4 ".
    const std::pair<const char*, const char*> expected[] = {
        {"1-2", "-."}, {"5-", "--"}, {"12x", "M"}, {" 3 ", "4"}, {"say '5'", "two lines"}};
    for (int day = 1; day <= 5; ++day) {
        EXPECT_EQ(in.data.day_high[day], expected[day - 1].first) << day;
        EXPECT_EQ(in.data.day_low[day], expected[day - 1].second) << day;
    }
    // And the year file keeps them so.
    const Result<YearData> saved = parse_year_text(year_file_text(in.data));
    ASSERT_TRUE(saved) << saved.reason();
    EXPECT_EQ(year_file_text(*saved), year_file_text(in.data));
}

TEST(CsvImport, ARowThatCannotBeTakenStopsItWithItsLine) {
    const std::string header = "date,high,low,precipitation,note\r\n";
    const std::string good = "2013-01-01,5,1,0,\r\n";
    struct Case {
        const char* rule;
        std::string text;
        int line;
        const char* says;
        std::optional<int> year = std::nullopt;
    };
    const Case cases[] = {
        {"malformed date", header + good + "2013-1-02,5,1,0,\r\n", 3, "2013-1-02"},
        {"no such day", header + good + "2013-02-29,5,1,0,\r\n", 3, "'2013-02-29' is no day of the calendar: February 2013 has 28 days"},
        {"no such month", header + good + "2013-13-01,5,1,0,\r\n", 3, "'2013-13-01' has no month 13"},
        {"a year beyond the calendar", header + "-4701-01-01,5,1,0,\r\n", 2, "outside the calendar's years, -4700 to 99999"},
        {"date twice", header + good + "\r\n2013-01-01,6,2,0,\r\n", 4, "also on line 2"},
        {"amount not a number", header + "2013-01-02,5,1,T,\r\n", 2, "'T'"},
        {"amount a year file would refuse", header + "2013-01-02,5,1,4444444444,\r\n", 2, "beyond 1000000000"},
        {"amount with a D for its power of ten", header + "2013-01-02,5,1,1D2,\r\n", 2, "'1D2' is not a number"},
        {"amount with a power of ten and no digits", header + "2013-01-02,5,1,1e,\r\n", 2, "'1e' is not a number"},
        {"amount with a power of ten beyond a number's", header + "2013-01-02,5,1,1e-400,\r\n", 2,
         "'1e-400' has a power of ten beyond what a number can hold"},
        {"short row", header + "2013-01-02,5,1\r\n", 2, "3 fields"},
        {"bad date in a row of another year", header + good + "2014-13-01,5,1,0,\r\n", 3, "2014-13-01"},
        {"no date column", "day,high,low,precipitation\r\n" + good, 1,
         "no column for the date (date); the header is read as columns separated by commas, in UTF-8"},
        {"columns separated by semicolons", "date;high;low;precipitation\r\n2013-01-01;5;1;0\r\n", 1,
         "separated by semicolons, but the import reads columns separated by commas"},
        {"columns separated by tabs", "date\thigh\tlow\tprecipitation\r\n", 1, "separated by tabs"},
        {"UTF-16 text", std::string("\xff\xfe" "d\0a\0t\0e\0,\0h\0i\0g\0h\0\r\0\n\0", 24), 1,
         "NUL bytes, as text in UTF-16 does, but the import reads UTF-8"},
        {"two high columns", "date,high,tmax,low,prcp\r\n", 1, "two columns for the high"},
        {"no amount column", "date,high,low\r\n", 1, "precipitation, precip, prcp, rain"},
        {"a station file of the daily archive", "USW00024233,20130101,TMAX,128,,,W,0700\n", 1,
         "no column for the date (date); it is a line of the daily climate archive's by-station CSV form, which "
         "--import ghcn reads"},
        // No one line is at fault in the whole file.
        {"empty file", "", no_line, "empty"},
        {"header only", header, no_line, "no rows"},
        {"no row of the chosen year", header + good, no_line, "no row of the year 2014; its rows are of the year 2013", 2014},
        {"no row of the chosen year among several", header + good + "2011-05-01,1,1,0,\r\n", no_line,
         "its rows are of the years 2011 to 2013", 2014},
        {"quote never closes", header + good + "2013-01-02,5,1,0,\"open\r\n", 3, "never closes"},
    };
    // Cases with no year read with the nullopt default of Case, as the import does when none is
    // chosen.
    for (const Case& c : cases) {
        const Result<CsvImport> result = year_from_csv(c.text, c.year);
        ASSERT_FALSE(result) << c.rule;
        EXPECT_EQ(result.failure().line, c.line) << c.rule << ": " << result.reason();
        EXPECT_NE(result.reason().find(c.says), std::string::npos) << c.rule << ": " << result.reason();
    }
}

TEST(CsvImport, AmountsMayHaveAPowerOfTenAsSpreadsheetsWriteThem) {
    // An exponent can have a sign after its E, and an amount can be negative or start with its
    // point: -.5e-1 is -0.05.
    const CsvImport in = imported("date,high,low,precipitation\n2013-01-01,,,1e2\n2013-01-02,,,2.5E+3\n"
                                  "2013-01-03,,,1E-15\n2013-01-04,,,-.5e-1\n");
    EXPECT_EQ(in.data.day_prec[1], 100);
    EXPECT_EQ(in.data.day_prec[2], 2500);
    EXPECT_EQ(in.data.day_prec[3], 1e-15);
    EXPECT_EQ(in.data.day_prec[4], -0.05);
}

// A file of two stations as a station archive writes it: an identifier and a name for each row.
const std::string two_stations =
    "STATION,NAME,DATE,PRCP,TMAX,TMIN\r\n"
    "KSEA,\"SEATTLE TACOMA AIRPORT, WA US\",2013-01-01,0.1,45,38\r\n"
    "KSEA,\"SEATTLE TACOMA AIRPORT, WA US\",2013-01-02,0,47,36\r\n"
    "KPDX,\"PORTLAND AIRPORT, OR US\",2013-01-01,0.3,50,40\r\n"
    "KPDX,\"PORTLAND AIRPORT, OR US\",2013-01-02,0,51,41\r\n"
    "KPDX,\"PORTLAND AIRPORT, OR US\",2013-01-03,0,52,42\r\n";

TEST(CsvImport, TakesTheRowsOfTheStationChosen) {
    struct Case {
        const char* rule;
        std::string text, station;
        int days;
        const char* first_high;
    };
    // The station is matched against the identifier or the name, with case ignored and blanks
    // around the field trimmed. The UTF-8 Ü (C3 9C) and the 8-bit Ü (DC) both match the lowercase
    // UTF-8 ü, giving 2 days. The bad row of B is never parsed. A row with an empty station cell
    // is taken with A's rows, so 3 days.
    const Case cases[] = {
        {"by its identifier, in another case", two_stations, "ksea", 2, "45"},
        {"by its name", two_stations, "Portland Airport, OR us", 3, "50"},
        {"a location column; blanks around the name", "location,date,high,low,rain\n Oslo ,2013-01-01,1,0,0\nBergen,2013-01-01,2,0,0\n",
         "OSLO", 1, "1"},
        {"accented capitals in UTF-8 and in an 8-bit file", "name,date,high,low,rain\nZ\xC3\x9CRICH,2013-01-01,3,0,0\nZ\xDCRICH,2013-01-02,4,0,0\n"
         "Bern,2013-01-01,5,0,0\n", "z\xC3\xBCrich", 2, "3"},
        {"rows of other stations are not read", "station,date,high,low,rain\nA,2013-01-01,1,0,0\nB,not a date,x,y,z\n", "a", 1, "1"},
        {"one station needs no choice", "station,date,high,low,rain\nA,2013-01-01,1,0,0\n,2013-01-02,2,0,0\nA,2013-01-03,3,0,0\n", "", 3,
         "1"},
    };
    for (const Case& c : cases) {
        const Result<CsvImport> result = year_from_csv(c.text, std::nullopt, c.station);
        ASSERT_TRUE(result) << c.rule << ": " << result.reason();
        // A pointer into the Result, so the import is not copied.
        const CsvImport* in = &*result;
        EXPECT_EQ(in->days, c.days) << c.rule;
        // Entry 1 is 1 January, the first row taken in every case.
        EXPECT_EQ(in->data.day_high[1], c.first_high) << c.rule;
    }
}

TEST(CsvImport, AFileOfSeveralStationsNeedsAChoice) {
    std::string seven = "station,date,high,low,rain\n";
    for (char s = 'A'; s <= 'G'; ++s) seven += std::string(1, s) + ",2013-01-01,1,0,0\n";
    struct Case {
        const char* rule;
        std::string text, station;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"no station chosen", two_stations, "", 4, "the file holds the rows of 2 stations ('KSEA', 'KPDX'); choose one with --station"},
        {"the first few of many", seven, "", 3, "7 stations ('A', 'B', 'C', 'D', 'E' and 2 more)"},
        {"a station the file lacks", two_stations, "KBOS", no_line, "no row of the station 'KBOS'; it holds 'KSEA', 'KPDX'"},
        {"a file without a station column", "date,high,low,rain\n2013-01-01,1,0,0\n", "KSEA", 1, "no column naming the station"},
        {"a date twice within the station", two_stations + "KSEA,x,2013-01-02,0,1,1\r\n", "KSEA", 7, "also on line 3"},
        // The rows are read once, as they come: a fault before the second station is seen does not hide it.
        {"a row that cannot be taken before the second station", two_stations.substr(0, 34) + "KSEA,x,2013-13-01,0,1,1\r\n" +
         two_stations.substr(34), "", 5, "the file holds the rows of 2 stations ('KSEA', 'KPDX')"},
    };
    for (const Case& c : cases) {
        const Result<CsvImport> result = year_from_csv(c.text, std::nullopt, c.station);
        ASSERT_FALSE(result) << c.rule;
        EXPECT_EQ(result.failure().line, c.line) << c.rule << ": " << result.reason();
        EXPECT_NE(result.reason().find(c.says), std::string::npos) << c.rule << ": " << result.reason();
    }
}

// A year file cannot hold a control character: a NUL, for one, ends a text for many a program that
// reads the file. A row that has one in a column the import takes is refused with its line.
TEST(CsvImport, AControlCharacterInAColumnTakenStopsItWithItsLine) {
    const std::string header = "date,high,low,precipitation,note,station\r\n";
    const std::string good = "2013-01-01,5,1,0,,\r\n";
    using namespace std::string_literals;
    struct Case {
        const char* rule;
        std::string row;
        const char* says;
    };
    // Rows holding a NUL use the s suffix, since a plain literal turned into std::string would
    // stop at the NUL.
    const Case cases[] = {
        {"a NUL after a high", "2013-01-02,5\0,1,0,,\r\n"s, "the high temperature holds a control character (byte 0x00)"},
        {"a NUL in a quoted note", "2013-01-02,5,1,0,\"a\0b\",\r\n"s, "the note holds a control character (byte 0x00)"},
        {"an escape in a low", "2013-01-02,5,\x1B[31m,0,,\r\n", "the low temperature holds a control character (byte 0x1B)"},
        {"a delete in a note", "2013-01-02,5,1,0,x\x7F,\r\n", "the note holds a control character (byte 0x7F)"},
        {"a NUL after an amount", "2013-01-02,5,1,5\0,,\r\n"s, "the precipitation holds a control character (byte 0x00)"},
        {"a NUL after a date", "2013-01-02\0,5,1,0,,\r\n"s, "the date holds a control character (byte 0x00)"},
        {"a form feed", "2013-01-02,\f5,1,0,,\r\n", "the high temperature holds a control character (byte 0x0C)"},
    };
    for (const Case& c : cases) {
        const Result<CsvImport> result = year_from_csv(header + good + c.row, std::nullopt);
        ASSERT_FALSE(result) << c.rule;
        EXPECT_EQ(result.failure().line, 3) << c.rule;
        // The message names the column and gives the byte in hex, with one fixed ending.
        EXPECT_EQ(result.reason(), std::string(c.says) + ", which a weather year cannot hold") << c.rule;
    }
    // A tab is a blank, a line end in a note becomes one, and a column the import does not take is left alone.
    const CsvImport in = imported(header + "2013-01-02,\"5\t\",1,0,\"two\r\nlines\",K\0SEA\r\n"s);
    EXPECT_EQ(in.data.day_high[2], "5\t");
    EXPECT_EQ(in.data.day_note[2], "two lines");
}

// A station file read in pieces gives what the whole text gives: the same year, counts and faults.
TEST(CsvImport, AFileInPiecesGivesWhatTheWholeTextGives) {
    const std::string header = "station,date,high,low,precipitation,note\r\n";
    // A text with a quoted comma and line break, a row of another year and a note that is cut; a
    // date twice; a second station and a bad amount; and a quote that never closes.
    const std::string texts[] = {
        header + "A,2013-01-01,5,1,0.5,\"rain,\r\nthen sun\"\r\nA,2012-12-31,1,1,0,\r\nA,2013-01-02,6,2,0,"
                 "0123456789012345678901234567890123456789 cut\r\n",
        header + "A,2013-01-01,5,1,0,\r\nA,2013-01-01,5,1,0,\r\n",
        header + "A,2013-01-01,5,1,0,\r\nB,2013-01-02,5,1,0,\r\nA,2013-01-03,5,1,x,\r\n",
        header + "A,2013-01-01,5,1,0,\"open\r\n",
    };
    for (const std::string& text : texts) {
        const Result<CsvImport> whole = year_from_csv(text, std::nullopt);
        // One-byte pieces split every quote, CRLF and field; 64 bytes is longer than most rows
        // here.
        for (const std::size_t size : {std::size_t{1}, std::size_t{5}, std::size_t{64}}) {
            const Result<CsvImport> in_pieces = year_from_csv(test::in_pieces(text, size), std::nullopt);
            // Success and failure must match, and a failure must report the same line and the same
            // reason.
            ASSERT_EQ(in_pieces.ok(), whole.ok()) << text << " in pieces of " << size;
            if (!whole) {
                EXPECT_EQ(in_pieces.failure().line, whole.failure().line) << text << " in pieces of " << size;
                EXPECT_EQ(in_pieces.reason(), whole.reason()) << text << " in pieces of " << size;
                continue;
            }
            EXPECT_EQ(year_file_text(in_pieces->data), year_file_text(whole->data)) << text << " in pieces of " << size;
            EXPECT_EQ(in_pieces->days, whole->days);
            EXPECT_EQ(in_pieces->other_year_rows, whole->other_year_rows);
            EXPECT_EQ(in_pieces->notes_cut, whole->notes_cut);
        }
    }
}

// Every year of a station file, its rows in any order: each year's file is the one that importing that
// year alone gives.
TEST(CsvImport, EveryYearOfAStationFileIsTheYearImportedAlone) {
    std::string text = "Station,Date,TMAX,TMIN,PRCP,Remarks\n";
    // Each year takes every fourth row, so k = row / 4 runs from 0 to 99 and gives month 1 + k %
    // 12 and day 1 + k / 12: 100 distinct dates a year. Row 53, for example, is 2000-02-02. Every
    // ninth row has a note longer than 40 characters, which gets cut.
    for (int row = 0; row < 400; ++row) {
        // The years take turns, row by row.
        const int year = 1999 + row % 4, month = 1 + row / 4 % 12, day = 1 + row / 48;
        text += "SEA," + std::to_string(year) + (month < 10 ? "-0" : "-") + std::to_string(month) + (day < 10 ? "-0" : "-") +
                std::to_string(day) + "," + std::to_string(row % 30) + ".5,-" + std::to_string(row % 7) + "," +
                std::to_string(row % 5) + ".25," + (row % 9 ? "" : "\"rain, then sun, then rain again, then snow, then sun\"") + "\n";
    }
    // years_from_csv reads all the years in one pass, with no year or station chosen.
    const Result<CsvYears> all = years_from_csv(text);
    ASSERT_TRUE(all) << all.reason();
    EXPECT_EQ(all->station, "SEA");
    ASSERT_EQ(all->year_files.size(), 4u);
    int notes_cut = 0;
    // Each year's text must match that year imported alone, and the cuts summed over the years
    // must match the total.
    for (const auto& [year, file] : all->year_files) {
        const CsvImport alone = imported(text, year);
        EXPECT_EQ(file, year_file_text(alone.data)) << year;
        notes_cut += alone.notes_cut;
    }
    EXPECT_EQ(all->notes_cut, notes_cut);
    EXPECT_GT(notes_cut, 0);
}

TEST(CsvExport, WritesTheHeaderAndOneRowADay) {
    YearData data;
    data.file_year = 2012;
    data.day_high[1] = "5.0";
    data.day_low[1] = "-2.8";
    data.day_prec[1] = 0.5;
    data.day_note[1] = "rain, then sun";
    // 2012 is a leap year, so entry 366 is 31 December.
    data.day_note[366] = "last";
    const std::string text = year_csv_text(data);
    // The header and the first row end in CRLF, and a note holding a comma is quoted.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              "date,high,low,precipitation,note\r\n2012-01-01,5.0,-2.8,0.5,\"rain, then sun\"\r\n");
    // A day with no data has empty temperatures, an amount of 0 and an empty note.
    EXPECT_NE(text.find("\r\n2012-01-02,,,0,\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n2012-12-31,,,0,last\r\n"));

    data.file_year = 2013;  // a common year has no row for entry 366, which lies beyond 31 December
    EXPECT_TRUE(year_csv_text(data).ends_with("\r\n2013-12-31,,,0,\r\n"));
}

TEST(CsvExport, TextsThatAreNotUtf8AreWrittenAsTheReaderTakesThem) {
    YearData data;
    data.file_year = 2013;
    data.day_note[1] = "a\xed\xa0\x80";      // a UTF-16 surrogate in UTF-8 form
    data.day_note[2] = "\xf4\x90\x80\x80";  // past U+10FFFF
    data.day_note[3] = "caf\xe9";              // 8-bit text
    const std::string text = year_csv_text(data);
    // Whatever the notes hold, the written text is valid UTF-8.
    EXPECT_TRUE(is_valid_utf8(text));
    EXPECT_NE(text.find("\r\n2013-01-03,,,0,caf\xc3\xa9\r\n"), std::string::npos);
    // Each byte of the surrogate form is read back as one 8-bit character: ED as í, A0 as a
    // no-break space, and 80 as the three bytes E2 82 AC.
    EXPECT_EQ(imported(text).data.day_note[1], "a\xc3\xad\xc2\xa0\xe2\x82\xac");
}

TEST(CsvExport, ImportGivesTheSameYear) {
    struct Case {
        int year;
        const char* first_date;
    };
    // A year below zero is written with a sign and four digits, "-0044"; year 10000 is written
    // with all five digits.
    for (const Case& c : {Case{2012, "2012-01-01"}, Case{1999, "1999-01-01"}, Case{-44, "-0044-01-01"}, Case{10000, "10000-01-01"}}) {
        YearData data;
        data.file_year = c.year;
        // 366 for a leap year, 365 otherwise; the loop fills every day of the year.
        const int days = year_span(c.year).day_count;
        for (int i = 1; i <= days; ++i) {
            data.day_high[i] = i % 3 ? std::to_string(i % 40) + ".5" : "";
            data.day_low[i] = i % 5 ? "-" + std::to_string(i % 9) : "";
            // Quarters 0 to 0.75, with 123.45 added on every eleventh day.
            data.day_prec[i] = (i % 4) * 0.25 + (i % 11 == 0 ? 123.45 : 0);
            data.day_note[i] = i % 2 ? "rain, \"then\" sun" : "";
        }
        data.day_prec[2] = 1e-15;                  // written with a power of ten, as the year file writes it
        // The smallest positive subnormal double.
        data.day_prec[3] = 4.9406564584124654e-324;  // the smallest amount a number holds
        const std::string text = year_csv_text(data);
        EXPECT_NE(text.find("\r\n" + std::string(c.first_date) + ","), std::string::npos) << c.year;
        const CsvImport back = imported(text);
        // Every day of the year comes back as a row.
        EXPECT_EQ(back.days, days) << c.year;
        // Through the year file too: what the import gives is what the file keeps.
        EXPECT_EQ(year_file_text(back.data), year_file_text(data)) << c.year;
    }
}

}  // namespace
}  // namespace climora

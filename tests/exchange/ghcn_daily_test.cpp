// A station's file of the public daily archive taken in as years: both published forms, the values and
// notes they give, the two kinds of units, and the lines it refuses.
#include "exchange/ghcn_daily.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "data/calendar.h"
#include "files/year_file.h"
#include "tests/support/test_seed.h"
#include "tests/support/text_in_pieces.h"

namespace climora {
namespace {

// The value a day carries when it has no observation. A Value left at its defaults holds it, and
// dly_line writes it for every day a Month does not give.
constexpr int missing = -9999;

// One day's value of an element, with its measurement and quality flags.
struct Value {
    int value = missing;
    // Blank flags mean no flag. csv_lines turns a blank into an empty field.
    char measurement = ' ', quality = ' ';
};

// A station's record by hand: per year, month and element the values of the month's days.
struct Month {
    int year, month;
    const char* element;
    // Keyed by day of the month. A day that is absent is missing in the fixed form and has no line
    // at all in the CSV form.
    std::map<int, Value> days;
};

// Builds one line of the fixed-width form. The head is the id padded to 11 characters, a
// four-digit year, a two-digit month and the element, which is 21 characters. Then come 31 groups
// of eight: a five-wide value, the two flags and 'W'. That gives 21 + 31 × 8 = 269 characters, the
// length the refusals quote. Months 0 and 13 print as "00" and "13", so impossible months can be
// written. Days past the month's length are written as missing.
std::string dly_line(const char* station, const Month& m) {
    char head[32];
    std::snprintf(head, sizeof head, "%-11s%04d%02d%s", station, m.year, m.month, m.element);
    std::string line = head;
    for (int day = 1; day <= 31; ++day) {
        const auto it = m.days.find(day);
        const Value v = it == m.days.end() ? Value{} : it->second;
        char group[16];
        std::snprintf(group, sizeof group, "%5d%c%cW", v.value, v.measurement, v.quality);
        line += group;
    }
    return line + "\n";
}

// Builds one CSV line per given day, in eight fields: id, YYYYMMDD date, element, value, the two
// flags, 'W' and 0700.
std::string csv_lines(const char* station, const Month& m) {
    std::string out;
    auto flag = [](char c) { return c == ' ' ? std::string() : std::string(1, c); };
    for (const auto& [day, v] : m.days) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", m.year, m.month, day);
        // An empty flag is an empty field in the CSV form.
        out += std::string(station) + "," + date + "," + m.element + "," + std::to_string(v.value) + "," +
               flag(v.measurement) + "," + flag(v.quality) + ",W,0700\n";
    }
    return out;
}

// The hand-made station: a leap year with quality flags, a trace, snow and snow depth, 29 February and
// no line at all for March; a common year with a single high; and lines of elements that are skipped.
const std::vector<Month> station_months = {
    {2012, 1, "TMAX", {{1, {128}}, {2, {-178}}, {3, {250, ' ', 'X'}}}},
    {2012, 1, "TMIN", {{1, {-28}}, {2, {-300}}, {3, {0}}}},
    {2012, 1, "PRCP", {{1, {109}}, {2, {0, 'T'}}, {3, {3}}, {4, {5000, ' ', 'D'}}}},
    {2012, 1, "SNOW", {{2, {51}}, {3, {0}}}},
    {2012, 1, "SNWD", {{2, {100}}, {3, {0, 'T'}}}},
    {2012, 1, "AWND", {{1, {45}}}},
    {2012, 2, "TMAX", {{29, {61}}}},
    {2012, 2, "PRCP", {{29, {0}}}},
    {2012, 4, "TMIN", {{30, {15}}}},
    {2013, 7, "TMAX", {{4, {333}}}},
    {2013, 7, "WT01", {{4, {1}}}},
};

// Every line carries the same station id unless another is passed, which is how the two-station
// cases are built.
std::string dly_text(const std::vector<Month>& months, const char* station = "USW00024233") {
    std::string text;
    for (const Month& m : months) text += dly_line(station, m);
    return text;
}

std::string csv_text(const std::vector<Month>& months, const char* station = "USW00024233") {
    std::string text;
    for (const Month& m : months) text += csv_lines(station, m);
    return text;
}

// Returns the parsed station, or records the failure with its line and returns an empty GhcnYears
// so the test can go on.
GhcnYears read(std::string_view text, GhcnOptions options = {}) {
    Result<GhcnYears> result = read_ghcn_daily(text, options);
    if (!result) {
        ADD_FAILURE() << "line " << result.failure().line << ": " << result.reason();
        return {};
    }
    return std::move(result).value();
}

// The reverse of read: the failure is the expected result, and a file that is taken counts as a
// test failure.
Failure refusal(std::string_view text, GhcnOptions options = {}) {
    const Result<GhcnYears> result = read_ghcn_daily(text, options);
    if (result) {
        ADD_FAILURE() << "the file was taken";
        return {};
    }
    return result.failure();
}

// A year of the station as the weather year it becomes.
YearData year_of(const GhcnYears& station, int year, GhcnUnits units = GhcnUnits::metric) {
    // at throws if the year was not read, so asking for an absent year fails the test loudly.
    return ghcn_year_data(station.years.at(year), units);
}

// Turns a date into its index in a year's day arrays. It counts from the year's first day, so the
// tests can name dates instead of positions.
std::size_t day_of(int month, int day, int year) {
    return static_cast<std::size_t>(julian_day(month, day, year) - year_span(year).first_day + 1);
}

TEST(GhcnDaily, BothFormsGiveTheSameYears) {
    const GhcnYears fixed = read(dly_text(station_months));
    const GhcnYears csv = read(csv_text(station_months));
    // Both texts come from the same months, so every fact about the station must hold for each
    // form.
    for (const GhcnYears* station : {&fixed, &csv}) {
        EXPECT_EQ(station->station, "USW00024233");
        // 2012 and 2013. The AWND and WT01 lines are of other elements and add no year.
        ASSERT_EQ(station->years.size(), 2u);
        EXPECT_EQ(station->flagged, 2);  // the high of 3 January and the amount of 4 January
        EXPECT_EQ(station->span, std::pair(2012, 2013));
    }
    // The converted years are compared day by day, so the two forms must agree after conversion
    // and not only in their counts.
    for (const auto& [year, values] : fixed.years) {
        const YearData data = year_of(fixed, year), other = year_of(csv, year);
        EXPECT_EQ(data.file_year, other.file_year);
        EXPECT_EQ(data.day_high, other.day_high) << year;
        EXPECT_EQ(data.day_low, other.day_low) << year;
        EXPECT_EQ(data.day_prec, other.day_prec) << year;
        EXPECT_EQ(data.day_note, other.day_note) << year;
    }
}

TEST(GhcnDaily, TakesValuesFlagsTraceAndSnowInMetricUnits) {
    // Values are tenths, so TMAX 128 reads as "12.8" and PRCP 109 as 10.9 mm. On 2 January the
    // PRCP of 0 flagged 'T' becomes "trace", and SNOW 51 and SNWD 100 become the rest of the note.
    const GhcnYears station = read(dly_text(station_months));
    const YearData y = year_of(station, 2012);
    struct Day {
        int month, day;
        const char *high, *low;
        double prec;
        const char* note;
    };
    const Day days[] = {
        {1, 1, "12.8", "-2.8", 10.9, ""},
        {1, 2, "-17.8", "-30.0", 0, "trace, snow 51 mm, depth 100 mm"},
        {1, 3, "", "0.0", 0.3, "depth trace"},  // a flagged high is left empty; snowfall 0 says nothing
        {1, 4, "", "", 0, ""},                   // a flagged amount is no amount
        {1, 5, "", "", 0, ""},                   // no value at all
        {2, 29, "6.1", "", 0, ""},
        {3, 15, "", "", 0, ""},                  // a month without any line
        {4, 30, "", "1.5", 0, ""},
    };
    for (const Day& d : days) {
        // Each listed day is checked in all four arrays, so a value that leaks into the wrong
        // field shows.
        const std::size_t i = day_of(d.month, d.day, 2012);
        EXPECT_EQ(y.day_high[i], d.high) << d.month << "/" << d.day;
        EXPECT_EQ(y.day_low[i], d.low) << d.month << "/" << d.day;
        EXPECT_EQ(y.day_prec[i], d.prec) << d.month << "/" << d.day;
        EXPECT_EQ(y.day_note[i], d.note) << d.month << "/" << d.day;
    }
    const YearData common = year_of(station, 2013);
    EXPECT_EQ(common.day_high[day_of(7, 4, 2013)], "33.3");
    EXPECT_EQ(common.day_high[366], "");  // entry 366 of a common year is no day
}

TEST(GhcnDaily, UsUnitsGiveBackWholeDegreesAndHundredthsOfAnInch) {
    // The options are units, year and station in that order. Here the units are US, with no year
    // and no station chosen.
    const GhcnYears station = read(dly_text(station_months), {GhcnUnits::us, std::nullopt, ""});
    const YearData y = year_of(station, 2012, GhcnUnits::us);
    EXPECT_EQ(y.day_high[day_of(1, 2, 2012)], "0");  // -17.8 C is 0 F, not "-0"
    // Snow of 51 mm is 2.008 in, written "2.0 in". A depth of 100 mm is 3.94 in, rounded to "4
    // in".
    EXPECT_EQ(y.day_note[day_of(1, 2, 2012)], "trace, snow 2.0 in, depth 4 in");
    EXPECT_EQ(y.day_prec[day_of(1, 3, 2012)], 0.01);  // 0.3 mm is the hundredth of an inch observed
}

TEST(GhcnDaily, ConvertsValuesAsTheyWereObserved) {
    struct Case {
        int tenths;
        const char *metric, *us;
    };
    // Fahrenheit is C × 1.8 + 32 rounded to whole degrees. For example, 128 gives 12.8 C, which is
    // 55.04 F and reads "55". -183 gives -18.3 C, which is -0.94 F and reads "-1". 12345 is 1234.5
    // C, too long for five characters, so the metric text is "1235". Its Fahrenheit value is
    // 2254.1, which reads "2254".
    const Case temperatures[] = {
        {128, "12.8", "55"}, {-28, "-2.8", "27"}, {-5, "-0.5", "31"}, {0, "0.0", "32"},
        {-178, "-17.8", "0"}, {-183, "-18.3", "-1"}, {378, "37.8", "100"},
        {12345, "1235", "2254"},  // beyond five characters the whole degrees
    };
    for (const Case& c : temperatures) {
        EXPECT_EQ(ghcn_temperature_text(c.tenths, GhcnUnits::metric), c.metric) << c.tenths;
        EXPECT_EQ(ghcn_temperature_text(c.tenths, GhcnUnits::us), c.us) << c.tenths;
    }
    // Every whole degree Fahrenheit the archive stored as tenths of a degree Celsius comes back.
    for (int f = -60; f <= 130; ++f) {
        // The archive's case: a whole Fahrenheit reading converted to Celsius and stored as
        // rounded tenths. For f = -60 that is -51.11 C, stored as -511. Converting back gives
        // -59.98, which must print "-60".
        const double celsius = (f - 32) / 1.8;
        const int tenths = static_cast<int>(std::lround(celsius * 10));
        EXPECT_EQ(ghcn_temperature_text(tenths, GhcnUnits::us), std::to_string(f)) << f;
    }
    struct Amount {
        int tenths;
        double metric, us;
    };
    // Amounts are tenths of a millimetre. 109 is 10.9 mm, which is 0.429 in and reads 0.43. 9999
    // is 999.9 mm, which is 39.366 in and reads 39.37. 12345 is 1234.5 mm, which the metric side
    // gives as a whole 1235.
    const Amount amounts[] = {{3, 0.3, 0.01}, {109, 10.9, 0.43}, {254, 25.4, 1.0}, {0, 0, 0}, {9999, 999.9, 39.37},
                              {10000, 1000, 39.37}, {12345, 1235, 48.6}};
    for (const Amount& a : amounts) {
        EXPECT_EQ(ghcn_amount(a.tenths, GhcnUnits::metric), a.metric) << a.tenths;
        EXPECT_EQ(ghcn_amount(a.tenths, GhcnUnits::us), a.us) << a.tenths;
    }
    // And every hundredth of an inch.
    for (int hundredths = 0; hundredths <= 1000; ++hundredths) {
        // A hundredth of an inch is stored as rounded tenths of a millimetre. One hundredth is
        // 0.254 mm, stored as 3, and must come back as exactly 0.01.
        const int tenths = static_cast<int>(std::lround(hundredths * 2.54));
        EXPECT_EQ(ghcn_amount(tenths, GhcnUnits::us), hundredths / 100.0) << hundredths;
    }
}

TEST(GhcnDaily, TakesOneYearOrOneStationWhenAsked) {
    // Choosing 2013 leaves 2012 out completely, flag count included.
    const GhcnYears one = read(dly_text(station_months), {GhcnUnits::metric, 2013, ""});
    ASSERT_EQ(one.years.size(), 1u);
    EXPECT_EQ(one.years.begin()->first, 2013);
    EXPECT_EQ(one.flagged, 0);  // the flags of 2012 do not count

    const std::string two = dly_text(station_months) + dly_text({{1999, 5, "TMAX", {{1, {200}}}}}, "GME00111445");
    const Failure refused = refusal(two);
    EXPECT_EQ(refused.line, 12);
    EXPECT_EQ(refused.reason, "the file holds the lines of 2 stations (USW00024233, GME00111445); choose one with --station");
    // The choice is given in lower case and still matches the upper-case id in the file.
    const GhcnYears chosen = read(two, {GhcnUnits::metric, std::nullopt, "gme00111445"});
    EXPECT_EQ(chosen.station, "GME00111445");
    ASSERT_EQ(chosen.years.size(), 1u);
    EXPECT_EQ(year_of(chosen, 1999).day_high[day_of(5, 1, 1999)], "20.0");
    // An unknown choice is refused, and the ids the file does hold are listed.
    EXPECT_EQ(refusal(two, {GhcnUnits::metric, std::nullopt, "XX"}).reason,
              "the file has no line of the station XX; it holds USW00024233, GME00111445");
    // A year with no line is refused, and the span of years present is named.
    EXPECT_EQ(refusal(dly_text(station_months), {GhcnUnits::metric, 1990, ""}).reason,
              "the file has no high, low or amount (TMAX, TMIN, PRCP) of the year 1990; its lines are of the years 2012 "
              "to 2013");
}

TEST(GhcnDaily, RefusesWhatIsNoStationFileWithTheLine) {
    const std::string good = dly_text(station_months);
    const std::string second_line = good.substr(good.find('\n') + 1, 270);
    auto with_second_line = [&](std::string line) {
        std::string text = good;
        text.replace(good.find('\n') + 1, 269, line);
        return text;
    };
    std::string bad_value = second_line.substr(0, 269);
    // Day 1's group is at 0-based columns 21 to 28, so day 2's value is at 29 to 33. Those are the
    // 1-based columns 30 to 34 the message names.
    bad_value.replace(29, 5, "  1x3");
    std::string bad_month = second_line.substr(0, 269);
    // Columns 15 and 16 hold the month, right after the 11-character id and the 4-digit year.
    bad_month.replace(15, 2, "13");
    struct Case {
        const char* rule;
        std::string text;
        int line;
        std::string message;
    };
    const Case cases[] = {
        {"a short line", with_second_line(second_line.substr(0, 268)), 2,
         "the line has 268 characters where a line of the fixed-width form has 269"},
        {"a bad number", with_second_line(bad_value), 2, "the value of day 2 '  1x3' (columns 30-34) is not a whole number"},
        {"an impossible month", with_second_line(bad_month), 2, "there is no month 13; months run from 01 to 12"},
        {"month 13 without a value", good + dly_line("USW00024233", {2012, 13, "TMAX", {}}), 12,
         "there is no month 13; months run from 01 to 12"},
        {"month 00 without a value", dly_line("USW00024233", {2012, 0, "PRCP", {}}) + good, 1,
         "there is no month 0; months run from 01 to 12"},
        {"a CSV month 13 without a value", "USW00024233,20121301,TMAX,-9999,,,W,\n", 1,
         "there is no month 13; months run from 01 to 12"},
        {"a CSV day 32 without a value", "USW00024233,20120101,TMAX,1,,,W,\nUSW00024233,20120132,TMAX,-9999,,,W,\n", 2,
         "there is no day 32 in January 2012, which has 31 days"},
        {"a CSV id that is not the archive's", "USW00024233,20120101,TMAX,1,,,W,\nUSW0002423,20120102,TMAX,1,,,W,\n", 2,
         "the station id 'USW0002423' has 10 characters where the archive's ids have 11"},
        {"a value on 31 April", dly_text({{2012, 4, "TMAX", {{31, {100}}}}}), 1,
         "there is no day 31 in April 2012, which has 30 days"},
        {"29 February of a common year", dly_text({{2013, 2, "PRCP", {{29, {5}}}}}), 1,
         "there is no day 29 in February 2013, which has 28 days"},
        {"a month given twice", good + dly_line("USW00024233", station_months[0]), 12,
         "the TMAX of 2012-01-01 is also on line 1"},
        {"a CSV day given twice, the first time failing the checks",
         "USW00024233,20120101,TMAX,128,,,W,\nUSW00024233,20120102,TMAX,130,,X,W,\nUSW00024233,20120102,TMAX,131,,,W,\n", 3,
         "the TMAX of 2012-01-02 is also on line 2"},
        {"a CSV line of seven fields", "USW00024233,20120101,TMAX,128,,,W\n", 1,
         "the line has 7 fields where a line of the CSV form has 8: ID,YYYYMMDD,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBSTIME"},
        {"a CSV date", "USW00024233,20120101,TMAX,128,,,W,\nUSW00024233,2012-1-2,TMAX,128,,,W,\n", 2,
         "the date '2012-1-2' is not written YYYYMMDD"},
        {"a CSV value", "USW00024233,20120101,TMAX,12.8,,,W,\n", 1, "the value '12.8' is not a whole number"},
        {"an empty file", "\n\n", 0, "the file is empty"},
        {"only other elements", dly_text({{2012, 1, "AWND", {{1, {45}}}}}), 0,
         "the file has no high, low or amount (TMAX, TMIN, PRCP)"},
    };
    for (const Case& c : cases) {
        // The line and the wording are both compared, because the reason is what the user reads.
        const Failure error = refusal(c.text);
        EXPECT_EQ(error.line, c.line) << c.rule;
        EXPECT_EQ(error.reason, c.message) << c.rule;
    }
}

// Two stations whose lines give the same days: the file is refused for its stations, as one whose days
// do not meet is, never for a value given twice.
TEST(GhcnDaily, TwoStationsOnTheSameDaysNeedAChoice) {
    // The second station repeats every date of the first, so the refusal must name the stations
    // and not the values that repeat.
    const std::string fixed = dly_text(station_months) + dly_text(station_months, "USC00450872");
    const std::string csv = csv_text(station_months) + csv_text(station_months, "USC00450872");
    for (const std::string* text : {&fixed, &csv}) {
        const Failure refused = refusal(*text);
        EXPECT_EQ(refused.line, text == &fixed ? 12 : 21);
        EXPECT_EQ(refused.reason,
                  "the file holds the lines of 2 stations (USW00024233, USC00450872); choose one with --station");
        const GhcnYears chosen = read(*text, {GhcnUnits::metric, std::nullopt, "USC00450872"});
        EXPECT_EQ(chosen.station, "USC00450872");
        EXPECT_EQ(year_of(chosen, 2012).day_high[day_of(1, 1, 2012)], "12.8");
    }
}

// A file in neither of the archive's forms is told which form it looked like and why it is not one the
// import reads; a file saved with a byte-order mark reads as one without.
TEST(GhcnDaily, AFileInNeitherFormIsToldWhatItLooksLike) {
    using namespace std::string_literals;
    // The CSV layout in the wording several refusals repeat.
    const std::string csv_form = "the archive's by-station CSV form is ID,YYYYMMDD,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBSTIME";
    struct Case {
        const char* rule;
        std::string text;
        std::string says;
    };
    // Texts with NUL bytes use the s suffix, so the bytes after the first NUL stay in the string.
    // The tar case puts "ustar" at byte 257, 25 name characters plus 232 NULs, where a tar header
    // keeps its magic. Station lines follow the header, and the file must still be refused.
    const Case cases[] = {
        {"a header line before the CSV form's lines", "ID,DATE,ELEMENT,DATA_VALUE,M_FLAG,Q_FLAG,S_FLAG,OBS_TIME\n" + csv_text(station_months),
         "the first line is a header (ID, DATE, ELEMENT, DATA_VALUE, M_FLAG, Q_FLAG, ...), which the archive's "
         "by-station CSV form does not have; remove that line and import the file again"},
        {"another service's CSV", "\"STATION\",\"DATE\",\"PRCP\",\"TMAX\"\n\"USW00024233\",\"2012-01-01\",\"0.3\",\"45\"\n",
         "the first line names columns (STATION, DATE, PRCP, TMAX), as a CSV file with a header does: the archive's "
         "station files have none (" + csv_form + "); --import csv reads a station's CSV file of named columns"},
        {"quoted fields", "\"USW00024233\",\"20120101\",\"TMAX\",\"128\",\"\",\"\",\"W\",\"\"\n",
         "its fields are in double quotes, as a spreadsheet saves them, where " + csv_form + ", without quotes"},
        {"an id that is not the archive's", "USW0002423,20120101,TMAX,128,,,W,\n",
         "the station id 'USW0002423' has 10 characters where the archive's ids have 11, so the line is no line of "
         "its station files (" + csv_form + ")"},
        {"fields separated by semicolons", "USW00024233;20120101;TMAX;128;;;W;\n",
         "its fields are separated by semicolons, where " + csv_form + ", with commas"},
        {"fields separated by tabs", "USW00024233\t20120101\tTMAX\t128\t\t\tW\t\n",
         "its fields are separated by tabs, where " + csv_form + ", with commas"},
        {"a zip archive", "PK\x03\x04\x14\0\0\0\x08\0station.dly"s,
         "the file is packed with zip, which the import does not unpack (it unpacks gzip once, as the archive packs its "
         "files): unpack it and import the station's file it gives"},
        {"gzip data inside gzip", "\x1F\x8B\x08\0\0\0\0\0"s,
         "the file unpacks to data packed with gzip once more: unpack it and import the station's file it gives"},
        {"a tar archive of many stations", "ghcnd_all/ACW00011604.dly"s + std::string(232, '\0') + "ustar  \0root" +
                                               std::string(240, '\0') + "\n" + dly_text(station_months),
         "the file is a tar archive of many files, as the archive packs all its stations into one: unpack it and "
         "import one station's file"},
        {"text in UTF-16", "\xFF\xFEU\0S\0W\0\n\0"s,
         "the line holds NUL bytes, as text in UTF-16 or a file that is no text does; the archive's station files are "
         "plain text"},
        {"neither form", "Station history of Seattle\n",
         "the first line is no line of the archive's station files: a line of its fixed-width form (.dly) has 269 "
         "characters and starts with the station's id, the year and the month (USW00024233201201TMAX...), and a line "
         "of its by-station CSV form is ID,YYYYMMDD,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBSTIME"},
    };
    for (const Case& c : cases) {
        const Failure refused = refusal(c.text);
        // Every one of these files is refused at its first line, before any station line is read.
        EXPECT_EQ(refused.line, 1) << c.rule;
        EXPECT_EQ(refused.reason, c.says) << c.rule;
    }
    for (const std::string& text : {dly_text(station_months), csv_text(station_months)}) {
        // With the mark in front, the same two years and two flagged values must come out.
        const GhcnYears marked = read("\xEF\xBB\xBF" + text);
        EXPECT_EQ(marked.years.size(), 2u);
        EXPECT_EQ(marked.flagged, 2);
    }
}

// A line far longer than a line of either form is refused without being held whole, however the file
// comes: a text of hundreds of megabytes without a line end costs no more than a line.
TEST(GhcnDaily, ALineFarTooLongIsRefusedFromItsStart) {
    const std::string dly = dly_line("USW00024233", station_months[0]) + "USW00024233201202TMAX" + std::string(100000, ' ') + "\r\n";
    const std::string csv = csv_text(station_months) + "USW00024233,20120101," + std::string(100000, '1') + "\n";
    const std::string zip = "PK\x03\x04" + std::string(100000, 'z');
    struct Case {
        const std::string* text;
        int line;
        std::string says;
    };
    const Case cases[] = {
        {&dly, 2, "the line has 100021 characters where a line of the fixed-width form has 269"},
        {&csv, 21, "the line has 100021 characters, far more than a line of the CSV form"},
        {&zip, 1, "the file is packed with zip"},
    };
    for (const Case& c : cases)
        for (const std::size_t size : {std::size_t{1000}, c.text->size()}) {
            const Result<GhcnYears> refused = read_ghcn_daily(test::in_pieces(*c.text, size), {});
            ASSERT_FALSE(refused) << c.says;
            EXPECT_EQ(refused.failure().line, c.line) << c.says;
            // Only the start of the reason is compared, since the full wording may go on after it.
            EXPECT_EQ(refused.reason().substr(0, c.says.size()), c.says) << size;
        }
}

// A file read in pieces: lines that run on from one piece into the next, a last line without its end,
// carriage returns, and the first line of a value given twice, found by reading the pieces again.
TEST(GhcnDaily, AFileInPiecesReadsAsTheWholeText) {
    std::string dly = dly_text(station_months);
    // Drops the final line end, so the last line is only complete once the source ends.
    dly.pop_back();  // no end to the last line
    std::string csv = csv_text(station_months);
    // Puts a CR before each LF. The search resumes 2 past the LF's old position, which is beyond
    // the new CR LF pair.
    for (std::size_t at = csv.find('\n'); at != std::string::npos; at = csv.find('\n', at + 2)) csv.insert(at, "\r");
    const std::string twice = dly_text(station_months) + dly_line("USW00024233", station_months[0]);
    // A size of 1 splits every line at every byte, and 100 splits lines at different points. 269
    // is a line without its end, so each LF starts the next piece, and 270 is exactly one
    // fixed-width line with its LF.
    for (const std::size_t size : {std::size_t{1}, std::size_t{100}, std::size_t{269}, std::size_t{270}}) {
        for (const std::string* text : {&dly, &csv}) {
            const GhcnYears whole = read(*text);
            const Result<GhcnYears> pieces = read_ghcn_daily(test::in_pieces(*text, size), {});
            ASSERT_TRUE(pieces) << size << ": " << pieces.reason();
            EXPECT_EQ(pieces->flagged, whole.flagged) << size;
            ASSERT_EQ(pieces->years.size(), whole.years.size()) << size;
            // The year files are compared as written text, which covers values, flags and notes
            // together.
            for (const auto& [year, values] : whole.years)
                EXPECT_EQ(ghcn_year_file_text(pieces->years.at(year), GhcnUnits::metric),
                          ghcn_year_file_text(values, GhcnUnits::metric))
                    << size << " " << year;
        }
        const Result<GhcnYears> refused = read_ghcn_daily(test::in_pieces(twice, size), {});
        ASSERT_FALSE(refused) << size;
        EXPECT_EQ(refused.failure().line, 12) << size;
        EXPECT_EQ(refused.reason(), "the TMAX of 2012-01-01 is also on line 1") << size;
    }
    // A file that cannot be read is said as its reading says it.
    const Result<GhcnYears> unread = read_ghcn_daily(
        [](const std::function<bool(std::string_view)>& take) {
            take(dly_line("USW00024233", station_months[0]));
            return Status(Failure{"station.dly: Input/output error", 5});
        },
        {});
    ASSERT_FALSE(unread);
    EXPECT_EQ(unread.reason(), "station.dly: Input/output error");
    EXPECT_EQ(unread.error_number(), 5);
}

// The year files are written straight from the archive's values: their text is the weather year's, in
// both units, for the hand-made station and for years of every element at random (long notes, values
// beyond a field, traces and flags).
TEST(GhcnDaily, YearFileTextIsTheWeatherYearsText) {
    // The seed comes from test_seed, so a failing run of random years can be repeated.
    std::mt19937 random(test::test_seed());
    // Values reach 20000 tenths, wider than some output fields. About 90% of days are given, 10%
    // of those are 0, 5% are flagged 'T' and 2% are flagged 'X'.
    std::uniform_int_distribution<int> percent(0, 99), value(-600, 20000);
    std::vector<Month> months = station_months;
    // 1999 to 2001 added to the hand-made 2012 and 2013 gives the five years checked below.
    for (int year = 1999; year <= 2001; ++year)
        for (int month = 1; month <= 12; ++month)
            for (const char* element : {"TMAX", "TMIN", "PRCP", "SNOW", "SNWD"}) {
                Month m{year, month, element, {}};
                for (int day = 1; day <= month_length(month, year); ++day)
                    if (percent(random) < 90)
                        m.days[day] = {percent(random) < 10 ? 0 : value(random), percent(random) < 5 ? 'T' : ' ',
                                       percent(random) < 2 ? 'X' : ' '};
                months.push_back(m);
            }
    const std::string text = dly_text(months);
    for (const GhcnUnits units : {GhcnUnits::metric, GhcnUnits::us}) {
        const GhcnYears station = read(text, {units, std::nullopt, ""});
        ASSERT_EQ(station.years.size(), 5u);
        for (const auto& [year, values] : station.years)
            EXPECT_EQ(ghcn_year_file_text(values, units), year_file_text(ghcn_year_data(values, units))) << year;
    }
}

TEST(GhcnDaily, ReadsLinesEndedByCarriageReturns) {
    std::string text = dly_text(station_months);
    // Puts a CR before every LF and steps 2 past the pair, so each LF gets exactly one CR.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
    EXPECT_EQ(read(text).years.size(), 2u);
}

}  // namespace
}  // namespace climora

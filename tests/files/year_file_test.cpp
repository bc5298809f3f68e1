/*
 * Tests the year file format: turning a YearData into text and parsing it back, what the reader
 * accepts from older files, which character set a year is written in, and which damaged texts are
 * refused and with what message. The helpers build a year text from a year line and some day
 * records, padding it with empty records to max_day_index days, and year_of unwraps a parse result
 * so a test can go on after a failure. The last tests use real files in a temporary folder:
 * reading one, the file name leading every reason, replacing a file whole while keeping its
 * permissions, and a save that fails under a file size limit.
 */
#include "files/year_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include <fstream>
#include <functional>
#include <sstream>

#include "files/file_io.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"
#include "tests/support/status_text.h"

namespace climora {
namespace {

// One empty day as the writer puts it: two empty quoted texts, an unquoted amount of 0, and an
// empty quoted note.
const std::string blank = "\"\",\"\",0,\"\"";
const std::string empty_record = blank + "\r\n";

// The exact text year_file_text gives for a year with no day data: the year line as given (for
// example " 1998 ", with its spaces), then max_day_index empty records, each line ended by CRLF.
std::string empty_year_text(const std::string& year_line) {
    std::string text = year_line + "\r\n";
    for (int i = 0; i < max_day_index; ++i) text += empty_record;
    return text;
}

// A year text whose day records are given and the rest empty.
std::string year_text_with(const std::string& year_line, const std::vector<std::string>& first_records) {
    std::string text = year_line + "\r\n";
    for (const std::string& record : first_records) text += record + "\r\n";
    // Padding starts after the given records, so the text holds max_day_index records in all; if
    // more are given, none are added and the extras stay.
    for (std::size_t i = first_records.size(); i < max_day_index; ++i) text += empty_record;
    return text;
}

// ADD_FAILURE records the failure without stopping the test, and the empty YearData lets the
// checks that follow report their mismatches instead of reading a missing value.
YearData year_of(const Result<YearData>& result) {
    if (!result) ADD_FAILURE() << result.reason();
    return result.value_or(YearData{});
}

// The writer frames the year number with one space on each side.
TEST(YearFile, EmptyYearIsTheYearLineAnd366EmptyRecords) {
    YearData data;
    data.file_year = 1998;
    EXPECT_EQ(year_file_text(data), empty_year_text(" 1998 "));
}

TEST(YearFile, WriteThenReadGivesTheSameYear) {
    YearData data;
    data.file_year = 2012;
    // The day arrays are indexed from 1, so index max_day_index is the last record of the file.
    for (int i = 1; i <= max_day_index; ++i) {
        data.day_high[i] = i % 3 ? std::to_string(i % 40) + ".5" : "";
        data.day_low[i] = i % 5 ? "-" + std::to_string(i % 9) : "";
        // Amounts step by 0.25 with 123.45 added every eleventh day; day 11 gives 3 * 0.25 +
        // 123.45 = 124.2, which must be printed with enough digits to parse back to the same
        // double.
        data.day_prec[i] = (i % 4) * 0.25 + (i % 11 == 0 ? 123.45 : 0);
        data.day_note[i] = i % 2 ? "rain, then sun" : "";
    }
    const YearData back = year_of(parse_year_text(year_file_text(data)));
    EXPECT_EQ(back.file_year, 2012);
    EXPECT_EQ(back.day_high, data.day_high);
    EXPECT_EQ(back.day_low, data.day_low);
    // Exact equality: a rounded amount would fail here.
    EXPECT_EQ(back.day_prec, data.day_prec);
    EXPECT_EQ(back.day_note, data.day_note);
}

TEST(YearFile, PrecipitationIsWrittenWithAPointAndNoQuotes) {
    YearData data;
    data.day_prec[1] = 0.5;
    data.day_prec[2] = 10.9;
    data.day_high[1] = "-3.5";
    data.day_note[2] = "fog, drizzle";
    const std::string text = year_file_text(data);
    // CRLF on both sides pins a whole record; the amount comes out as 0.5, unquoted, and the comma
    // inside the quoted note does not end the field.
    EXPECT_NE(text.find("\r\n\"-3.5\",\"\",0.5,\"\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n\"\",\"\",10.9,\"fog, drizzle\"\r\n"), std::string::npos);
}

// A double quote inside a text would end its quoted field early, so the writer puts an apostrophe
// in its place.
TEST(YearFile, DoubleQuotesInTextsAreWrittenAsApostrophes) {
    YearData data;
    data.day_high[5] = "\"12";
    data.day_note[5] = "2\" rain";
    data.day_note[max_day_index] = "last";
    const YearData back = year_of(parse_year_text(year_file_text(data)));
    EXPECT_EQ(back.day_high[5], "'12");
    EXPECT_EQ(back.day_note[5], "2' rain");
    // If the quotes had split a field, every record after day 5 would be read one field out, and
    // the last day's note would not be "last".
    EXPECT_EQ(back.day_note[max_day_index], "last") << "later fields are not shifted";
}

TEST(YearFile, ReaderAcceptsWhatOldFilesHold) {
    struct Case {
        const char* rule;
        std::string record;
        std::string high, low;
        double prec;
        std::string note;
    };
    // The expected texts are UTF-8: 8-bit bytes are mapped through the Windows western set, bytes
    // it leaves undefined become the code points of the same value, and byte runs that are not
    // valid UTF-8 are read as 8-bit text as well.
    const std::vector<Case> cases{
        {"plain record", "\"12.8\",\"5.0\",0,\"drizzle\"", "12.8", "5.0", 0, "drizzle"},
        {"spaces before fields", "  \"12\", \"3\",  4.5, \"sun\"", "12", "3", 4.5, "sun"},
        {"comma inside quotes", "\"1\",\"2\",3,\"rain, then snow\"", "1", "2", 3, "rain, then snow"},
        {"no zero before the point", "\"\",\"\",.5,\"\"", "", "", 0.5, ""},
        {"zero before the point", "\"\",\"\",0.5,\"\"", "", "", 0.5, ""},
        {"unquoted texts", "12,-3,1.25,windy", "12", "-3", 1.25, "windy"},
        {"empty precipitation", "\"\",\"\",,\"\"", "", "", 0, ""},
        {"Latin-1 note", "\"\",\"\",0,\"caf\xe9\"", "", "", 0, "caf\xc3\xa9"},
        {"Windows quotes and euro sign", "\"\",\"\",0,\"\x93wet\x94 \x80\"", "", "", 0,
         "\xe2\x80\x9cwet\xe2\x80\x9d \xe2\x82\xac"},
        {"Windows dash, ellipsis, last of the range", "\"\",\"\",0,\"\x96\x85\x9f\"", "", "", 0,
         "\xe2\x80\x93\xe2\x80\xa6\xc5\xb8"},
        {"bytes Windows leaves undefined", "\"\",\"\",0,\"\x81\x8d\x8f\x90\x9d\"", "", "", 0,
         "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"},
        // Shaped like UTF-8 but refused by strict readers: taken as 8-bit text, so the year holds valid UTF-8.
        {"a UTF-16 surrogate in UTF-8 form", "\"\",\"\",0,\"a\xed\xa0\x80\"", "", "", 0, "a\xc3\xad\xc2\xa0\xe2\x82\xac"},
        {"an overlong form of a slash", "\"\",\"\",0,\"\xe0\x80\xaf\"", "", "", 0, "\xc3\xa0\xe2\x82\xac\xc2\xaf"},
        {"a code point past U+10FFFF", "\"\",\"\",0,\"\xf4\x90\x80\x80\"", "", "", 0,
         "\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xac"},
        {"the last code point is kept", "\"\",\"\",0,\"\xf4\x8f\xbf\xbf\"", "", "", 0, "\xf4\x8f\xbf\xbf"},
        // The quote that ends a field is the one before its comma or line end; the rest is not dropped.
        {"quotes inside a quoted note", "\"\",\"\",0,\"say \"hi\" there\"", "", "", 0, "say 'hi' there"},
        {"quote inside a quoted note with a comma", "\"\",\"\",0,\"a \"b\", c\"", "", "", 0, "a 'b', c"},
        {"blanks after a closing quote", "\"1\" ,\"2\"\t,3 ,\"x\"  ", "1", "2", 3, "x"},
        {"largest amount a file may hold", "\"\",\"\",-1E+9,\"\"", "", "", -1e9, ""},
    };
    for (const Case& c : cases) {
        // Each record goes in as day 1, with every other day empty; the year is checked too, so a
        // record that upsets the reading is caught.
        const YearData data = year_of(parse_year_text(year_text_with(" 1998 ", {c.record})));
        EXPECT_EQ(data.day_high[1], c.high) << c.rule;
        EXPECT_EQ(data.day_low[1], c.low) << c.rule;
        // Parsed amounts may differ from the literal by rounding, so a near comparison is used
        // here.
        EXPECT_DOUBLE_EQ(data.day_prec[1], c.prec) << c.rule;
        EXPECT_EQ(data.day_note[1], c.note) << c.rule;
        EXPECT_EQ(data.file_year, 1998) << c.rule;
    }
}

// A file an older program wrote in its 8-bit set is written in that set again, byte for byte, so the older
// program still reads its notes; UTF-8 is written for a new year, and for texts the 8-bit set cannot hold.
TEST(YearFile, AYearIsWrittenInTheCharacterSetItsFileWasReadInWhileEveryTextFitsIt) {
    const std::string eight_bit = year_text_with(" 2012 ", {"\"12\",\"5\",0,\"5\xB0 caf\xE9\"", "\"\",\"\",0,\"\x93wet\x94 \x80\""});
    const std::string utf8 = year_text_with(" 2012 ", {"\"12\",\"5\",0,\"5\xC2\xB0 caf\xC3\xA9\""});
    struct Case {
        const char* rule;
        std::string file;
        std::function<void(YearData&)> change;
        TextEncoding read_as;
        // An empty string stands for "written back byte for byte as the file was read".
        std::string written;  // empty: the file as it was
    };
    const Case cases[] = {
        {"an 8-bit file unchanged", eight_bit, [](YearData&) {}, TextEncoding::windows_western, ""},
        {"a UTF-8 file unchanged", utf8, [](YearData&) {}, TextEncoding::utf8, ""},
        {"an 8-bit file with a text typed that fits", eight_bit,
         [](YearData& y) { y.day_note[3] = "na\xC3\xAFve \xE2\x80\x93 \xC5\x92"; }, TextEncoding::windows_western,
         year_text_with(" 2012 ", {"\"12\",\"5\",0,\"5\xB0 caf\xE9\"", "\"\",\"\",0,\"\x93wet\x94 \x80\"",
                                   "\"\",\"\",0,\"na\xEFve \x96 \x8C\""})},
        {"an 8-bit file with a text typed that does not fit", eight_bit,
         [](YearData& y) { y.day_note[3] = "\xE2\x86\x92 north"; }, TextEncoding::windows_western,
         year_text_with(" 2012 ", {"\"12\",\"5\",0,\"5\xC2\xB0 caf\xC3\xA9\"",
                                   "\"\",\"\",0,\"\xE2\x80\x9Cwet\xE2\x80\x9D \xE2\x82\xAC\"", "\"\",\"\",0,\"\xE2\x86\x92 north\""})},
        // In the 8-bit set these two characters are the bytes of UTF-8's e acute, and would read back as that.
        {"an 8-bit file with a text that would read back as another", eight_bit,
         [](YearData& y) { y.day_note[1] = "\xC3\x83\xC2\xA9"; }, TextEncoding::windows_western,
         year_text_with(" 2012 ", {"\"12\",\"5\",0,\"\xC3\x83\xC2\xA9\"",
                                   "\"\",\"\",0,\"\xE2\x80\x9Cwet\xE2\x80\x9D \xE2\x82\xAC\""})},
    };
    // For each case: parse, check the set the file was taken to be in, change a note, write,
    // compare with the expected bytes, then read the output back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        YearData year = year_of(parse_year_text(c.file));
        EXPECT_EQ(year.text_encoding, c.read_as);
        // The first note of both files begins with the digit 5, so this holds whether the degree
        // sign after it was one byte or two in the file.
        EXPECT_EQ(year.day_note[1].substr(0, 1), "5") << "the texts are held as UTF-8 whatever the file";
        c.change(year);
        const std::string written = year_file_text(year);
        const std::string& expected = c.written.empty() ? c.file : c.written;
        // The texts hold raw 8-bit bytes, so only the first 80 characters of each are shown on a
        // mismatch.
        EXPECT_TRUE(written == expected) << "written:\n" << written.substr(0, 80) << "\nexpected:\n" << expected.substr(0, 80);
        const YearData back = year_of(parse_year_text(written));
        // When one text does not fit the 8-bit set, every record is rewritten in UTF-8, not only
        // the changed one; this read-back confirms no note changes along the way.
        EXPECT_EQ(back.day_note, year.day_note) << "what is written reads back as it was";
    }
    // A YearData not read from any file has the default encoding, which writes UTF-8.
    YearData fresh;
    fresh.day_note[1] = "caf\xC3\xA9";
    EXPECT_NE(year_file_text(fresh).find("\"caf\xC3\xA9\""), std::string::npos) << "a new year is written in UTF-8";
}

TEST(YearFile, AByteOrderMarkBeforeTheYearIsSkipped) {
    // The three bytes before the year line are the UTF-8 byte order mark.
    const std::string text = "\xEF\xBB\xBF" + year_text_with(" 2013 ", {"\"5\",\"1\",2,\"sun\""});
    const YearData data = year_of(parse_year_text(text));
    EXPECT_EQ(data.file_year, 2013);
    EXPECT_EQ(data.day_note[1], "sun");
    // With the mark removed nothing is left, which fails as an empty file does.
    EXPECT_FALSE(parse_year_text("\xEF\xBB\xBF")) << "a mark alone is no year";
}

TEST(YearFile, EveryYearOfTheCalendarRangeReadsAndWritesBack) {
    // Zero and negative years are included; the year line, shown on failure, is within the first 8
    // characters.
    for (const int year : {0, -1, min_year, max_year, 1}) {
        YearData data;
        data.file_year = year;
        const std::string text = year_file_text(data);
        EXPECT_EQ(year_of(parse_year_text(text)).file_year, year) << text.substr(0, 8);
    }
    EXPECT_EQ(year_of(parse_year_text(empty_year_text(" 0 "))).file_year, 0);
}

TEST(YearFile, ReaderTakesLineFeedsAndIgnoresWhatFollowsRecord366) {
    // Every CR is removed, so each line ends in a bare LF, and text is added after the last
    // record.
    std::string text = empty_year_text(" 2013 ");
    std::string lf;
    for (const char c : text)
        if (c != '\r') lf += c;
    lf += "anything after the last record\n";
    EXPECT_EQ(year_of(parse_year_text(lf)).file_year, 2013);
}

TEST(YearFile, DamagedFilesAreRejectedWhole) {
    const std::string good = empty_year_text(" 2013 ");
    struct Case {
        const char* rule;
        std::string text;
        // With no text given, find returns 0 for any message, so only a message that is not empty
        // is required.
        const char* says = "";  // a part of the message, where it names the day
    };
    // The binary case expects the year line shown cut, with "..." after it and each control byte
    // shown as a space.
    const std::vector<Case> cases{
        {"empty file", ""},
        {"blank year line", empty_year_text("  ")},
        {"year is text", empty_year_text("\"abc\""), "The year line holds '\"abc\"', which is not a year"},
        {"year followed by a word", empty_year_text("2012 junk"), "The year line holds '2012 junk', which is not a year"},
        {"binary bytes, shown cut and without controls", "\x7f" "ELF\x02\x01\x01" + std::string(40, 'x'),
         "The year line holds ' ELF   xxxxxxxxxxxxxxxxx...', which"},
        {"year not whole", empty_year_text(" 2013.5 ")},
        {"year before the calendar's range", empty_year_text("-4701 ")},
        {"year after the calendar's range", empty_year_text(" 100000 ")},
        {"year too large for a whole number", empty_year_text(" 1e300 ")},
        {"truncated in the middle", good.substr(0, good.size() / 2)},
        {"last record cut short", good.substr(0, good.size() - 6)},
        {"precipitation is text", year_text_with(" 2013 ", {"\"1\",\"2\",abc,\"x\""})},
        {"quote never closes", year_text_with(" 2013 ", {"\"1,\"2\",3,\"x"}).substr(0, 40)},
        {"quote does not close on its line", year_text_with(" 2013 ", {blank, "\"1\",\"2\",3,\"x"}), "Day 2 of the file"},
        {"text after the closing quote", year_text_with(" 2013 ", {"\"1\"x,\"2\",3,\"x\""}), "Day 1 of the file"},
        {"text after a number", year_text_with(" 2013 ", {blank, blank, "\"1\",\"2\",3 4,\"x\""}), "Day 3 of the file"},
        {"a fifth field", year_text_with(" 2013 ", {blank, "\"1\",\"2\",3,\"x\",5"}), "Day 2 of the file has more"},
        {"a blank line between records", year_text_with(" 2013 ", {blank, "", blank}), "Day 2 of the file"},
        {"more than the year on its line", empty_year_text(" 2013, 5")},
        {"amount too large to be real", year_text_with(" 2013 ", {"\"\",\"\",1000000000.5,\"\""}), "Day 1 of the file"},
        {"amount near the largest number", year_text_with(" 2013 ", {"\"\",\"\",1.7976931348623157E+308,\"\""}),
         "beyond 1000000000"},
    };
    for (const Case& c : cases) {
        const Result<YearData> result = parse_year_text(c.text);
        // ASSERT stops at the first damaged text that parses, since its result holds no reason to
        // read.
        ASSERT_FALSE(result) << c.rule;
        const std::string& message = result.reason();
        EXPECT_FALSE(message.empty()) << c.rule;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.rule << ": " << message;
    }
}

TEST(YearFile, RealYearFileReads) {
    // The data folder comes from the build as a string literal, joined to the file name at compile
    // time.
    const YearData data = year_of(read_year_file(CLIMORA_TEST_DATA "/seattle-2012.ftw"));
    EXPECT_EQ(data.file_year, 2012);
    EXPECT_EQ(data.day_high[1], "12.8");
    EXPECT_EQ(data.day_low[1], "5.0");
    EXPECT_EQ(data.day_note[1], "drizzle");
    EXPECT_DOUBLE_EQ(data.day_prec[2], 10.9);
}

TEST(YearFile, EveryReasonNamesTheFileOnce) {
    test::TempFolder dir;
    const std::string damaged = dir.file("damaged.ftw");
    // The file holds only a bad year line, so reading it fails on the text, not on the system
    // call.
    ASSERT_EQ(test::reason_of(write_file_atomically(damaged, "2012 junk\r\n")), "");
    struct Case {
        std::string path, reason;
        int error_number;  // kept from the failing system call, none for a damaged text
    };
    const Case cases[] = {
        {"/nonexistent/folder/x.ftw", "/nonexistent/folder/x.ftw: No such file or directory", ENOENT},
        {damaged, damaged + ": The year line holds '2012 junk', which is not a year", 0},
    };
    for (const Case& c : cases) {
        const Result<YearData> result = read_year_file(c.path);
        ASSERT_FALSE(result) << c.path;
        // rfind with position 0 is a prefix check: the reason must begin with the path, then the
        // message.
        EXPECT_EQ(result.reason().rfind(c.reason, 0), 0u) << result.reason();
        // ENOENT comes from the failed open; a damaged text carries no error number, which reads
        // as 0.
        EXPECT_EQ(result.error_number(), c.error_number) << c.path;
    }
}

TEST(YearFile, SavingReplacesTheFileWholeAndKeepsItsPermissions) {
    test::TempFolder dir;
    const std::string path = dir.file("year.ftw");
    YearData first;
    first.file_year = 2001;
    ASSERT_EQ(test::reason_of(write_year_file(path, first)), "");
    ::chmod(path.c_str(), 0640);
    YearData second;
    second.file_year = 2002;
    ASSERT_EQ(test::reason_of(write_year_file(path, second)), "");
    EXPECT_EQ(read_whole_file(path).value_or("(unreadable)"), year_file_text(second));
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Only the permission bits are compared, masking out the file type bits of st_mode.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // The folder holds nothing but the year file, so whatever the writer wrote first was renamed
    // or removed.
    EXPECT_EQ(dir.count_files(), 1) << "no temporary file is left";
}

TEST(YearFile, FailedSaveLeavesTheOldFileWholeAndSaysWhy) {
    test::TempFolder dir;
    const std::string path = dir.file("year.ftw");
    YearData old_year;
    old_year.file_year = 1999;
    ASSERT_EQ(test::reason_of(write_year_file(path, old_year)), "");
    YearData new_year;
    new_year.file_year = 2000;
    new_year.day_note.fill("a long note that makes the file larger than the limit");
    std::string error;
    {
        // The limit holds only within this block; its object is destroyed before the old file is
        // read back and the folder counted.
        test::FileSizeLimit limit(4096);
        error = test::reason_of(write_year_file(path, new_year));
    }
    // The reason carries the system's text for a write past the size limit.
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(read_whole_file(path).value_or("(unreadable)"), year_file_text(old_year));
    // One file in the folder: the old year, and no part of the failed write left beside it.
    EXPECT_EQ(dir.count_files(), 1) << "the partial file is removed";
}

TEST(YearFile, SaveIntoAMissingFolderFailsWithTheReason) {
    // The reason carries the system's text for the missing folder.
    const std::string error = test::reason_of(write_year_file("/nonexistent/folder/x.ftw", YearData{}));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace climora

/*
 * Checks weather_log_lines, the printout of a year as lines of text split into pages by page_break
 * lines. Every page opens with an eight-line heading holding the banner, the page number and the
 * file name. Up to 46 day lines follow, with date, high, low, precipitation and note in fixed
 * columns. Some years are built in memory, others read from fixture files under CLIMORA_TEST_DATA.
 */
#include "entry/log_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "data/calendar.h"
#include "data/print_banner.h"
#include "files/year_file.h"
#include "platform/printer.h"

namespace climora {
namespace {

WeatherYear empty_year(int file_year, const std::string& name) {
    WeatherYear year;
    year.set_year(file_year);
    year.file_name = name;
    return year;
}

// A fixture that fails to read is recorded as a failure, and the test goes on with a year holding
// only its name.
WeatherYear read_fixture(const std::string& file, const std::string& name) {
    const Result<YearData> result = read_year_file(std::string(CLIMORA_TEST_DATA) + "/" + file);
    if (!result) ADD_FAILURE() << result.reason();
    WeatherYear year;
    if (result) year.take_data(*result);
    year.file_name = name;
    return year;
}

using Page = std::vector<std::string>;

// Starts with one open page. Each page_break line opens the next one, and every other line, blank
// ones included, joins the current page.
std::vector<Page> split_pages(const std::vector<std::string>& lines) {
    std::vector<Page> pages(1);
    for (const std::string& line : lines) {
        if (line == page_break) pages.emplace_back();
        else pages.back().push_back(line);
    }
    if (pages.back().empty()) pages.pop_back();  // the page break after the last page
    return pages;
}

// Three blank lines, the banner with the page number, the file name, a blank, the column header
// and a blank.
constexpr int heading_lines = 8;

TEST(WeatherLog, PageHeadingToTheCharacter) {
    const Page page = split_pages(weather_log_lines(empty_year(1998, "STATION")))[0];
    ASSERT_GE(page.size(), static_cast<std::size_t>(heading_lines));
    EXPECT_EQ(page[0], "");
    EXPECT_EQ(page[1], "");
    EXPECT_EQ(page[2], "");
    EXPECT_EQ(page[3], "     " + std::string(print_banner) + "    Page  1");
    EXPECT_EQ(page[4], "     File: STATION");
    EXPECT_EQ(page[5], "");
    EXPECT_EQ(page[6], "         Date      High   Low  Precip                Note");
    EXPECT_EQ(page[7], "");
    EXPECT_EQ(print_banner.substr(0, 9), "CLIMORA, ");
    EXPECT_NE(print_banner.find("Orvanta"), std::string_view::npos);
}

TEST(WeatherLog, DayLinesInTheirColumns) {
    WeatherYear year = empty_year(1998, "STATION");
    year.day_high[5] = "-5.5";
    year.day_low[5] = "-12";
    year.day_prec[5] = 1.5;
    year.day_note[5] = "snow";
    year.day_high[6] = "31";
    year.day_prec[6] = 0.004;
    const Page page = split_pages(weather_log_lines(year))[0];
    // An empty day: the date, twelve spaces, 0.00 in its eight columns, two spaces and nothing more.
    EXPECT_EQ(page[heading_lines + 0], "     Jan  1, 1998                0.00  ");
    // The high ends in column 23, the low in 29 and the precipitation, with two decimals, in 37;
    // the note starts in 40. A day number takes two places, as in "Jan  5".
    EXPECT_EQ(page[heading_lines + 4], "     Jan  5, 1998  -5.5   -12    1.50  snow");
    // 0.004 prints as 0.00, and the missing low leaves its six columns blank.
    EXPECT_EQ(page[heading_lines + 5], "     Jan  6, 1998    31          0.00  ");
    EXPECT_EQ(page[heading_lines + 9], "     Jan 10, 1998                0.00  ");

    // The header's High, Low and Precip end in the last column of their values.
    const std::string& header = page[6];
    const std::string& line = page[heading_lines + 4];
    // find gives the index of a word's first character, so index plus length is its last column
    // counting from 1.
    EXPECT_EQ(header.find("High") + 4, 23u);
    EXPECT_EQ(header.find("Low") + 3, 29u);
    EXPECT_EQ(header.find("Precip") + 6, 37u);
    EXPECT_EQ(line.find("-5.5") + 4, 23u);
    EXPECT_EQ(line.find("-12") + 3, 29u);
    EXPECT_EQ(line.find("1.50") + 4, 37u);
    EXPECT_EQ(line.find("snow"), 39u);  // column 40
}

// The date ends in column 17 whatever the year, so the spaces before it shrink as the year grows.
// "Jan  1, 5" is nine characters and gets 17 - 9 = 8 spaces, while -4700 and 99999 leave only
// four.
TEST(WeatherLog, YearsOfAnyWidthTheFileHoldsKeepTheColumns) {
    struct Case {
        const char* rule;
        int file_year;
        const char* first_day;
    };
    const Case cases[] = {
        {"a year of four digits prints as it always has", 1998, "     Jan  1, 1998  -5.5   -12    1.50  snow"},
        {"a year of three digits ends where a year does", 999, "      Jan  1, 999  -5.5   -12    1.50  snow"},
        {"a year of one digit", 5, "        Jan  1, 5  -5.5   -12    1.50  snow"},
        {"the earliest year reaches into the margin", min_year, "    Jan  1, -4700  -5.5   -12    1.50  snow"},
        {"the latest year too", max_year, "    Jan  1, 99999  -5.5   -12    1.50  snow"},
    };
    for (const Case& c : cases) {
        WeatherYear year = empty_year(c.file_year, "STATION");
        year.day_high[1] = "-5.5";
        year.day_low[1] = "-12";
        year.day_prec[1] = 1.5;
        year.day_note[1] = "snow";
        const std::vector<Page> pages = split_pages(weather_log_lines(year));
        ASSERT_FALSE(pages.empty()) << c.rule;
        EXPECT_EQ(pages[0][heading_lines], c.first_day) << c.rule;
        // The last day's line ends its date in the same column under the header's High.
        const std::string& last = pages.back().back();
        // The position after ", " plus the year's length is where the date ends.
        EXPECT_EQ(last.find(", ") + 2 + std::to_string(c.file_year).size(), 17u) << c.rule << ": " << last;
        EXPECT_EQ(last.substr(17), "                0.00  ") << c.rule;
    }
}

// 365 days make 7 pages of 46 days, 322 in all, and 43 on the eighth.
TEST(WeatherLog, CommonYearHasEightPagesAndEndsOn31December) {
    const std::vector<Page> pages = split_pages(weather_log_lines(empty_year(1998, "Y")));
    ASSERT_EQ(pages.size(), 8u);
    for (std::size_t p = 0; p < 7; ++p) EXPECT_EQ(pages[p].size(), heading_lines + 46u) << p;
    EXPECT_EQ(pages[7].size(), heading_lines + 43u);
    // Page 2 opens on day 47, which is 31 + 16, so 16 February.
    EXPECT_EQ(pages[1][heading_lines], "     Feb 16, 1998                0.00  ");
    EXPECT_EQ(pages[7][3].substr(pages[7][3].size() - 7), "Page  8");
    EXPECT_EQ(pages[7].back().substr(0, 17), "     Dec 31, 1998");
    EXPECT_EQ(weather_log_pages(365), 8);
}

// 366 days leave 44 for the eighth page.
TEST(WeatherLog, LeapYearFromAFileHas44DaysOnTheLastPage) {
    const std::vector<Page> pages = split_pages(weather_log_lines(read_fixture("seattle-2012.ftw", "seattle-2012")));
    ASSERT_EQ(pages.size(), 8u);
    EXPECT_EQ(pages[7].size(), heading_lines + 44u);
    EXPECT_EQ(pages[0][4], "     File: seattle-2012");
    // 1 January 2012 of the real year, then 29 February between 28 February and 1 March.
    EXPECT_EQ(pages[0][heading_lines], "     Jan  1, 2012  12.8   5.0    0.00  drizzle");
    // Page 2 holds days 47 to 92, so 29 February, day 60 of 2012, falls on it.
    const Page& second = pages[1];
    const auto feb29 = std::find_if(second.begin(), second.end(),
                                    [](const std::string& l) { return l.rfind("     Feb 29, 2012", 0) == 0; });
    ASSERT_NE(feb29, second.end());
    EXPECT_EQ((feb29 - 1)->substr(0, 17), "     Feb 28, 2012");
    EXPECT_EQ((feb29 + 1)->substr(0, 17), "     Mar  1, 2012");
    EXPECT_EQ(pages[7].back().substr(0, 17), "     Dec 31, 2012");
}

TEST(WeatherLog, OverlongValuesFromAFileArePrintedWhole) {
    const Page page = split_pages(weather_log_lines(read_fixture("long-values-2001.ftw", "long")))[0];
    // Each value longer than its columns pushes the rest of the line right; nothing is cut but the
    // note, which prints at most 40 characters.
    EXPECT_EQ(page[heading_lines], "     Jan  1, 20011234.56-123456123456.75  A note that runs on well past forty char");
    // A high stored in the file with a space inside, "1 2", prints as it stands.
    EXPECT_EQ(page[heading_lines + 1], "     Jan  2, 2001   1 2          0.13  space inside the high");
}

}  // namespace
}  // namespace climora

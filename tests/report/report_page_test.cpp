// The year as a web page: the escaping of the year's texts, and the page's parts for a real year with a
// compare year, against the printed table and the log.
#include "report/report_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <variant>

#include "files/year_file.h"
#include "report/html_text.h"
#include "summary/summary_table.h"
#include "summary/table_printout.h"
#include "tests/summary/year_fixture.h"
#include "tests/support/fixture_year.h"

namespace climora {
namespace {

// HTML-special characters become entities, and an existing entity is escaped again. A lone byte
// such as \xE9 is read as the Western set and rewritten as UTF-8, while valid UTF-8 passes
// through. NUL, ESC and DEL each become the replacement character EF BF BD, but tab and line feed
// are kept.
TEST(HtmlEscaped, TextsShowAsTypedAndOpenNothing) {
    struct Case {
        const char* rule;
        std::string text, html;
    };
    const Case cases[] = {
        {"plain text stays", "light rain, 5 mm", "light rain, 5 mm"},
        {"a tag, quotes and an ampersand", "<b>'x' & y</b>", "&lt;b&gt;&#39;x&#39; &amp; y&lt;/b&gt;"},
        {"a double quote cannot end an attribute", "a\" onload=\"x", "a&quot; onload=&quot;x"},
        {"an entity is shown, not read", "&amp;", "&amp;amp;"},
        {"an 8-bit note is read as the Western set", "caf\xE9", "caf\xC3\xA9"},
        {"UTF-8 stays", "caf\xC3\xA9 \xE2\x80\x93", "caf\xC3\xA9 \xE2\x80\x93"},
        {"controls HTML forbids are replaced", std::string("a\0b\x1b", 4) + "\x7f", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"tab and line feed are allowed", "a\tb\nc", "a\tb\nc"},
    };
    // The rule is streamed so that a failing case names itself.
    for (const Case& c : cases) EXPECT_EQ(html_escaped(c.text), c.html) << c.rule;
}

// The texts of the cells of each table row (th and td) of a part of the page.
std::vector<std::vector<std::string>> row_cells(const std::string& html) {
    std::vector<std::vector<std::string>> rows;
    // The lazy .*? stops each row and each cell at its first closing tag. ECMAScript's "." matches
    // no line break, so only rows written on one line are found.
    const std::regex row("<tr>(.*?)</tr>"), cell("<t[hd][^>]*>(.*?)</t[hd]>");
    for (auto r = std::sregex_iterator(html.begin(), html.end(), row); r != std::sregex_iterator(); ++r) {
        // The row's inner text is copied into a named string because the cell iterators point into
        // it and must not outlive it.
        const std::string text = (*r)[1];
        rows.emplace_back();
        for (auto c = std::sregex_iterator(text.begin(), text.end(), cell); c != std::sregex_iterator(); ++c)
            rows.back().push_back((*c)[1]);
    }
    return rows;
}

// Returns the text from the first `from` up to, but not including, the next `to`. It is empty when
// `from` is absent and runs to the end when `to` is absent, since npos makes substr take the rest.
std::string between(const std::string& html, const std::string& from, const std::string& to) {
    const auto start = html.find(from);
    if (start == std::string::npos) return {};
    return html.substr(start, html.find(to, start) - start);
}

// The printed table's fields in a row (after its 10-space indent): where each ends and how wide it is,
// for the current and the compare year.
constexpr std::array<int, 5> field_widths{3, 3, 3, 5, 5};
// For the first current field, which ends at 15 with width 3, printed_field reads columns 22 to
// 24, because 10 + 15 − 3 = 22. Each compare field ends 4 to 6 columns after its current field.
constexpr std::array<int, 5> current_ends{15, 24, 33, 46, 58}, compare_ends{19, 28, 37, 52, 64};

std::string printed_field(const std::string& line, int end, int width) {
    std::istringstream word(line.substr(static_cast<std::size_t>(10 + end - width), static_cast<std::size_t>(width)));
    std::string text;
    // >> skips the right-aligned field's leading blanks; an all-blank field yields an empty
    // string.
    word >> text;
    return text;
}

// Each test gets fresh copies of seattle-2012 and of seattle-2013 as its compare year, so edits
// made by one test never reach another.
class ReportPage : public ::testing::Test {
protected:
    WeatherYear year = test::fixture_year("seattle-2012");
    CompareYear compare = compare_from_year(test::fixture_year("seattle-2013"), "seattle-2013");
};

TEST_F(ReportPage, SummaryTableCarriesThePrintedTablesTextsWithTheCompareYearBeside) {
    const std::string html = report_html(year, compare, report_pictures(year, compare));
    const auto rows = row_cells(between(html, "<table id=\"summary-table\">", "</table>"));
    const SummaryTable table = summary_table(year, compare);
    const std::vector<std::string> printed = summary_table_lines(year, compare);
    // Sixteen rows in all: three heading rows, then twelve months and Overall.
    ASSERT_EQ(rows.size(), 3u + 13u) << "three heading rows, twelve months and Overall";
    // The third heading row pairs the years for each of the five figures, 2012 before 2013.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(rows[2][2 * i] + rows[2][2 * i + 1], "20122013") << "years head the pairs";
    for (int m = 1; m <= 13; ++m) {
        // Month m is at row 2 + m, so January is row 3 and Overall (m = 13) is row 15.
        const auto& cells = rows[static_cast<std::size_t>(2 + m)];
        const SummaryRow& row = table.rows[static_cast<std::size_t>(m)];
        const std::string& line = printed[m == 13 ? 25 : static_cast<std::size_t>(11 + m)];
        // Eleven cells: the label, then five pairs of current and compare figures.
        ASSERT_EQ(cells.size(), 11u) << row.label;
        EXPECT_EQ(cells[0], row.label);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(cells[1 + 2 * i], row.current[i]) << row.label << " " << i;
            EXPECT_EQ(cells[2 + 2 * i], row.compare[i]) << row.label << " " << i;
            // The printout shows the same texts in its fields: every figure is fitted to its field.
            const int width = field_widths[i];
            EXPECT_EQ(printed_field(line, current_ends[i], width), row.current[i]) << row.label << " " << i;
            EXPECT_EQ(printed_field(line, compare_ends[i], width), row.compare[i]) << row.label << " " << i;
        }
    }
    EXPECT_EQ(rows[15][1], "34") << "the year's highest high";
    // Cell 7 is 1 + 2 × 3, the fourth current figure of January's row.
    EXPECT_EQ(rows[3][7], "27.70") << "January's wettest day";
}

TEST_F(ReportPage, DailyLogIsOneTablePerMonthAsThePrintedLogShowsIt) {
    // Day 60 is emptied, so the check below sees how a day without data is shown.
    year.day_high[60] = year.day_low[60] = year.day_note[60] = "";  // 29 February 2012
    year.day_prec[60] = 0;
    const std::string html = report_html(year, compare, report_pictures(year, compare));
    const auto january = row_cells(between(html, "<table id=\"log-1\">", "</table>"));
    // A heading row and 31 days.
    ASSERT_EQ(january.size(), 1u + 31u);
    EXPECT_EQ(january[0], (std::vector<std::string>{"Date", "High", "Low", "Precipitation", "Note"}));
    // The file's first line: "12.8","5.0",0,"drizzle". A dry day's amount is 0.00, as on paper.
    EXPECT_EQ(january[1], (std::vector<std::string>{"<time datetime=\"2012-01-01\">Jan 1, 2012</time>", "12.8", "5.0",
                                                    "0.00", "drizzle"}));
    EXPECT_EQ(january[2][3], "10.90");
    const auto february = row_cells(between(html, "<table id=\"log-2\">", "</table>"));
    ASSERT_EQ(february.size(), 1u + 29u) << "a leap February";
    // The emptied day keeps its row, with blank high, low and note and a precipitation of 0.00.
    EXPECT_EQ(february[29],
              (std::vector<std::string>{"<time datetime=\"2012-02-29\">Feb 29, 2012</time>", "", "", "0.00", ""}));
    EXPECT_EQ(row_cells(between(html, "<table id=\"log-12\">", "</table>")).size(), 1u + 31u);
    // Only twelve log tables exist.
    EXPECT_EQ(html.find("log-13"), std::string::npos);
}

// Markup is planted in the file name, in a note and in the compare name.
TEST_F(ReportPage, HostileTextsFromTheYearShowAsTextAndChangeNothing) {
    year.file_name = "a<i>&\"b";
    year.day_note[3] = "<b>'x' & y</b>";
    compare.cmp_name = "</title><script>";
    const std::string html = report_html(year, compare, report_pictures(year, compare));
    EXPECT_NE(html.find("<td class=\"note\">&lt;b&gt;&#39;x&#39; &amp; y&lt;/b&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("<h1>a&lt;i&gt;&amp;&quot;b: the weather of 2012, beside &lt;/title&gt;&lt;script&gt; (2013)</h1>"),
              std::string::npos);
    // None of the planted tags may appear raw anywhere on the page.
    for (const char* raw : {"<b>", "<i>", "<script", "</title><"}) EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    // The alt attribute is escaped too, so its double quote cannot close the attribute.
    EXPECT_NE(html.find("alt=\"Weather plots of a&lt;i&gt;&amp;&quot;b for January 2012"), std::string::npos);
}

TEST_F(ReportPage, PageIsSelfContainedWithItsLanguageTitleAndCharacterSet) {
    // An empty compare year leaves out the compare columns and the compare heading row.
    const std::string html = report_html(year, {}, report_pictures(year, {}));
    for (const char* part : {"<!DOCTYPE html>", "<html lang=\"en\">", "<meta charset=\"utf-8\">", "name=\"viewport\"",
                             "<title>seattle-2012: the weather of 2012</title>", "<style>", "@media print"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    // The page may hold no script and no reference with a scheme, "//", @import or url().
    for (const char* outside : {"<script", "http:", "https:", "//", "@import", "url("}) EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    const auto rows = row_cells(between(html, "<table id=\"summary-table\">", "</table>"));
    ASSERT_EQ(rows.size(), 2u + 13u) << "without a compare year, two heading rows";
    // Six cells: the label and the five current figures.
    EXPECT_EQ(rows[2].size(), 6u);
}

TEST_F(ReportPage, PicturesAreTheSummaryPlotsTheYearAndTwelveMonthsEachWithAnAltText) {
    const std::vector<ReportPicture> pictures = report_pictures(year, compare);
    // Fourteen pictures: the summary plots, the year and twelve months.
    ASSERT_EQ(pictures.size(), 14u);
    EXPECT_EQ(pictures[0].kind, ReportPictureKind::summary_plots);
    std::set<std::string> files;
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].kind, ReportPictureKind::weather_plots);
        // The picture at index i has month i − 1; picture 4 is month 3, whose alt names March
        // 2012.
        EXPECT_EQ(pictures[i].month, static_cast<int>(i) - 1);
    }
    for (const ReportPicture& picture : pictures) {
        files.insert(picture.file);
        EXPECT_TRUE(picture.file.ends_with(".svg")) << picture.file;
        EXPECT_NE(picture.alt.find("seattle-2013 (2013)"), std::string::npos) << picture.alt;
    }
    // The set drops duplicates, so its size matches only when every file name is different.
    EXPECT_EQ(files.size(), pictures.size()) << "every picture has a file of its own";
    EXPECT_NE(pictures[4].alt.find("March 2012"), std::string::npos);

    const std::string html = report_html(year, compare, pictures);
    // The page order checked here is the summary table, the summary plots, the year's plots, the
    // monthly plots and then the daily log.
    EXPECT_LT(html.find("src=\"summary-plots.svg\""), html.find("src=\"weather-year.svg\""));
    EXPECT_LT(html.find("src=\"weather-year.svg\""), html.find("src=\"weather-01.svg\""));
    EXPECT_LT(html.find("src=\"weather-12.svg\""), html.find("<table id=\"log-1\">"));
    EXPECT_LT(html.find("<table id=\"summary-table\">"), html.find("src=\"summary-plots.svg\""));
}

}  // namespace
}  // namespace climora

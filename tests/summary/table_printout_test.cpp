#include "summary/table_printout.h"

#include <gtest/gtest.h>

#include "data/print_banner.h"
#include "tests/summary/year_fixture.h"

namespace climora {
namespace {

using test::compare_of;
using test::year_of;

std::string spaces(std::size_t n) { return std::string(n, ' '); }

TEST(TablePrintout, PageWithoutCompareYearToTheCharacter) {
    const WeatherYear year = year_of(2013, {{1, 5, "12", "2", 0.5}, {1, 6, "", "-8", 10.25}}, "seattle-2013");
    const std::vector<std::string> lines = summary_table_lines(year, {});
    ASSERT_EQ(lines.size(), 26u);
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 7u, 9u, 24u}) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[4], spaces(9) + std::string(print_banner));
    EXPECT_EQ(lines[6], spaces(32) + "MONTHLY SUMMARY");
    EXPECT_EQ(lines[8], spaces(10) + "Current File: seattle-2013");
    EXPECT_EQ(lines[10], spaces(10) + "                   Temperature                Precipitation");
    EXPECT_EQ(lines[11], spaces(10) + "             High    Average    Low          High       Total");
    // Fields end at 17, 26, 35, 49 and 61 of a 65-character row.
    EXPECT_EQ(lines[12], spaces(10) + "January        12        5       -8         10.25        10.8    ");
    EXPECT_EQ(lines[13], spaces(10) + "February      ---      ---      ---          0.00         0.0    ");
    EXPECT_EQ(lines[23], spaces(10) + "December      ---      ---      ---          0.00         0.0    ");
    EXPECT_EQ(lines[25], spaces(10) + "Overall        12        5       -8         10.25        10.8    ");
}

TEST(TablePrintout, CompareYearPairsEachFigureBehindASeparator) {
    const WeatherYear year = year_of(2013, {{1, 5, "72", "50", 1}}, "now");
    const CompareYear other = compare_of(2012, {{1, 5, "75", "51", 0.25}}, "then");
    const std::vector<std::string> lines = summary_table_lines(year, other);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[8], spaces(10) + "Current File: now" + spaces(14) + "Compare File: then");
    EXPECT_EQ(lines[8].find("Compare File: "), 41u);
    // Current ends at 15, 24, 33, 46, 58; separators at 16, 25, 34, 47, 59; compare ends at 19, 28, 37, 52, 64.
    EXPECT_EQ(lines[12], spaces(10) + "January      72| 75   61| 63   50| 51     1.00| 0.25   1.0|  0.3 ");
    EXPECT_EQ(lines[12].substr(10 + 12, 7), " 72| 75");
    EXPECT_EQ(lines[13], spaces(10) + "February    ---|---  ---|---  ---|---     0.00| 0.00   0.0|  0.0 ");
    EXPECT_EQ(lines[25], spaces(10) + "Overall      72| 75   61| 63   50| 51     1.00| 0.25   1.0|  0.3 ");
}

TEST(TablePrintout, FiguresWiderThanTheirFieldNeverRunTogether) {
    // A low of -100 has four characters for a three-wide field; the wettest day "1234.50" and the total
    // "1234.5" have seven and six for five: they lose their decimals, the low has none to lose.
    const WeatherYear year = year_of(2013, {{3, 1, "5", "-100", 1234.5}});
    const std::string march = summary_table_lines(year, {})[14];
    EXPECT_EQ(march, spaces(10) + "March           5      -48      ***          1235        1235    ");

    // Beside a compare year, a wet year's total stays clear of the separator and of the figure before.
    const CompareYear other = compare_of(2012, {{3, 1, "5", "1", 626.4}, {3, 2, "", "", 600}});
    const std::string both = summary_table_lines(year, other)[14];
    EXPECT_EQ(both, spaces(10) + "March         5|  5  -48|  3  ***|  1     1235|  626  1235| 1226 ");
}

TEST(TablePrintout, DifferencesStandInPlaceOfBothYears) {
    const WeatherYear year = year_of(2013, {{1, 5, "72", "50", 1}, {2, 1, "", "40", 1500}}, "now");
    const CompareYear other = compare_of(2012, {{1, 5, "75", "51.4", 0.25}, {2, 1, "30", "", 0.5}}, "then");
    std::vector<std::string> lines = summary_table_lines(year, other, TableView::differences);
    ASSERT_EQ(lines.size(), 27u);
    // The longer label has a line of its own: at the compare name's column it would run off the page.
    EXPECT_EQ(lines[8], spaces(10) + "Current File: now");
    EXPECT_EQ(lines[9], spaces(10) + "Current minus Compare File: then");
    lines.erase(lines.begin() + 9);
    EXPECT_EQ(lines[11], spaces(10) + "             High    Average    Low          High       Total");
    // Fields end where a year's figures end alone (17, 26, 35, 49, 61), one place wider for the sign.
    // The shown figures are subtracted: a total of 1.0 against 0.25, shown as 0.3, differs by +0.7.
    EXPECT_EQ(lines[12], spaces(10) + "January        -3       -2       -1         +0.75        +0.7    ");
    EXPECT_EQ(lines[13], spaces(10) + "February      ---      ---      ---         +1500       +1500    ");
    EXPECT_EQ(lines[14], spaces(10) + "March         ---      ---      ---          0.00         0.0    ");
    EXPECT_EQ(lines[25], spaces(10) + "Overall        -3       +7      -11         +1500       +1500    ");
    EXPECT_EQ(lines[12].find('|'), std::string::npos);

    // Without a compare year there is nothing to subtract: the table of the year alone.
    CompareYear none = other;
    none.has_compare = false;
    EXPECT_EQ(summary_table_lines(year, none, TableView::differences), summary_table_lines(year, none));
    EXPECT_EQ(summary_table_lines(year, none).size(), 26u);
}

TEST(TablePrintout, CompareNameTabContinuesOnTheNextLineOnceTheColumnIsPassed) {
    const CompareYear other = compare_of(2012, {}, "c");
    // "Current File: " starts at column 11; a 17-character name ends at column 41, right before the tab.
    const auto fits = summary_table_lines(year_of(2013, {}, std::string(17, 'n')), other);
    EXPECT_EQ(fits[8], spaces(10) + "Current File: " + std::string(17, 'n') + "Compare File: c");
    EXPECT_EQ(fits.size(), 26u);

    const auto passed = summary_table_lines(year_of(2013, {}, std::string(18, 'n')), other);
    ASSERT_EQ(passed.size(), 27u);
    EXPECT_EQ(passed[8], spaces(10) + "Current File: " + std::string(18, 'n'));
    EXPECT_EQ(passed[9], spaces(41) + "Compare File: c");
    EXPECT_EQ(passed[10], "");
    EXPECT_EQ(passed[26].substr(10, 7), "Overall");
}

TEST(TablePrintout, PutFieldAlignsOnTheFieldEndAndCutsWhatDoesNotFit) {
    struct Case {
        const char* rule;
        int end, width;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"shorter text ends on the field end", 6, 3, "7", ".....7.."},
        {"text as wide as the field", 6, 3, "123", "...123.."},
        {"longer text starts further left and loses its tail", 6, 3, "-100", "..-10..."},
        {"nothing written before the row's start", 3, 5, "12345", "345....."},
        {"nothing written past the row's end", 10, 3, "ab", "........"},
    };
    for (const Case& c : cases) {
        std::string row(8, '.');
        put_field(row, c.end, c.width, c.text);
        EXPECT_EQ(row, c.expected) << c.rule;
    }
}

}  // namespace
}  // namespace climora

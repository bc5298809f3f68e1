/*
 * Tests the printed plots by recording a printer's operations and converting them, page by page,
 * into page units where a character is one unit wide and a line one unit high. Expected operations
 * are built with the same rounding, so positions that come from sums compare exactly. Time labels,
 * the weather printout and the summary printout are each checked. For the printouts, the tests
 * cover what comes first (frame, grid, curves), where curves start and bridge gaps, how
 * compare-year marks differ in pen, how the header and title make room for a compare file, and how
 * the summary sets move apart when there are two years.
 */
#include "plots/plot_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/print_banner.h"
#include "plots/plot_scale.h"
#include "plots/summary_plots.h"
#include "platform/text_printer.h"
#include "tests/summary/year_fixture.h"
#include "tests/support/recording_printer.h"

namespace climora {
namespace {

using test::compare_of;
using test::day_index;
using test::year_of;

using test::Op;
using Kind = Op::Kind;
// Short names for the three pens' styles used in expected operations.
constexpr LineStyle solid = LineStyle::solid, dashed = LineStyle::dashed, dotted = LineStyle::dotted;

// Page units as the recording printer measures: a page of 85 x 60 units where a character is one unit
// wide and a printed line one unit high.
constexpr double unit_x = TextPrinter::char_width, unit_y = TextPrinter::line_height;

// Rounds to nine decimals, so 17.5 + 58 × k / 5 computed two ways gives the same double.
double rounded(double v) { return std::round(v * 1e9) / 1e9; }

// An operation in page units, rounded so that sums of page units compare exactly.
Op page_op(Kind kind, std::vector<double> at, int width = 1, LineStyle style = solid, std::string text = {}) {
    // Only coordinates are rounded; width, style and text pass through unchanged.
    for (double& v : at) v = rounded(v);
    return {.kind = kind, .at = std::move(at), .width = width, .style = style, .text = std::move(text)};
}

// What was printed, page by page, in page units: texts and drawings, without pens, positions and line
// ends.
class PagePrinter {
public:
    test::RecordingPrinter printer;
    // 85 × 60 page units, stored in the printer's own units.
    PagePrinter() {
        printer.page_w = 85 * unit_x;
        printer.page_h = 60 * unit_y;
    }
    // Lets a PagePrinter be passed wherever a Printer& is taken.
    operator Printer&() { return printer; }

    // Each new_page op moves on one page, and only pages 1 and 2 are kept; n must be 1 or 2. Pen,
    // position and other undrawn ops are skipped. Even coordinates are divided by the character
    // width and odd ones by the line height, except a circle's third value: its radius is
    // horizontal, so it is divided by the character width too.
    std::vector<Op> page(int n) const {
        std::vector<Op> pages[2];
        int at = 0;
        for (const Op& op : printer.ops) {
            if (op.kind == Kind::new_page) ++at;
            if (at > 1 || !is_drawn(op.kind)) continue;
            std::vector<double> units = op.at;
            for (std::size_t i = 0; i < units.size(); ++i)
                units[i] /= (i % 2 == 0 && !(op.kind == Kind::circle && i == 2)) ? unit_x : unit_y;
            pages[at].push_back(page_op(op.kind, units, op.width, op.style, op.text));
        }
        return pages[n - 1];
    }
    // The number of new_page ops, which is one less than the page count when no page break comes
    // first.
    int page_breaks() const { return static_cast<int>(test::only(printer.ops, {Kind::new_page}).size()); }

private:
    static bool is_drawn(Kind kind) {
        return kind == Kind::text || kind == Kind::line || kind == Kind::point || kind == Kind::circle || kind == Kind::box;
    }
};

std::vector<Op> of_kind(const std::vector<Op>& ops, Kind kind) { return test::only(ops, {kind}); }

Op line(double x1, double y1, double x2, double y2, int width, LineStyle style) {
    return page_op(Kind::line, {x1, y1, x2, y2}, width, style);
}
Op point(double x, double y, int width, LineStyle style) { return page_op(Kind::point, {x, y}, width, style); }
Op circle(double x, double y, double r) { return page_op(Kind::circle, {x, y, r}); }
Op text(double x, double y, std::string t) { return page_op(Kind::text, {x, y}, 1, solid, std::move(t)); }

// Texts whose left edge is exactly x, used to pick out the time labels at x 4.
std::vector<std::string> texts_at_x(const std::vector<Op>& ops, double x) {
    std::vector<std::string> found;
    for (const Op& op : of_kind(ops, Kind::text))
        if (op.at[0] == x) found.push_back(op.text);
    return found;
}

struct LabelCase {
    const char* rule;
    int year, first, last;
    std::vector<std::string> texts;
};

// A week gets a label for every day, and longer periods get ten. Label tops are spread evenly from
// 8 to 52, and day numbers are padded to two characters.
TEST(PeriodTimeLabels, SevenForAWeekTenAtEvenFractionsOtherwise) {
    const LabelCase cases[] = {
        {"a week: one a day", 2013, 1, 7,
         {"Jan  1, 2013", "Jan  2, 2013", "Jan  3, 2013", "Jan  4, 2013", "Jan  5, 2013", "Jan  6, 2013",
          "Jan  7, 2013"}},
        {"a 31-day month: days 1, 4, 7, 11, 14, 17, 21, 24, 27 and 31 of the period", 2013, 141, 171,
         {"May 21, 2013", "May 24, 2013", "May 27, 2013", "May 31, 2013", "Jun  3, 2013", "Jun  6, 2013",
          "Jun 10, 2013", "Jun 13, 2013", "Jun 16, 2013", "Jun 20, 2013"}},
        {"a common year", 2013, 1, 365,
         {"Jan  1, 2013", "Feb 10, 2013", "Mar 22, 2013", "May  2, 2013", "Jun 11, 2013", "Jul 22, 2013",
          "Aug 31, 2013", "Oct 11, 2013", "Nov 20, 2013", "Dec 31, 2013"}},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.rule);
        // The year's first julian day anchors the period's day indices, so days 141–171 of 2013
        // are May 21 to Jun 20.
        const auto labels = period_time_labels(julian_day(1, 1, c.year), c.first, c.last);
        ASSERT_EQ(labels.size(), c.texts.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].text, c.texts[i]);
            // For ten labels: 8 + 44 × i / 9, so the second label is at about 12.89.
            EXPECT_DOUBLE_EQ(labels[i].top, 8 + 44.0 * static_cast<double>(i) / static_cast<double>(labels.size() - 1));
        }
    }
}

// Twelve month names from 8 to 52: 8 + 4 × 11 = 52.
TEST(MonthTimeLabels, FullNamesFourUnitsApart) {
    const auto labels = month_time_labels();
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels.front(), (TimeLabel{"January", 8}));
    EXPECT_EQ(labels.back(), (TimeLabel{"December", 52}));
}

// A month period (days 141-171 of 2013) whose first day has no high: the highs start on day 143 and skip
// day 145; day 150 is wet in both years.
struct WeatherFixture {
    // Each entry is month, day, high, low and an optional precipitation; empty strings mean no
    // reading.
    WeatherYear year = year_of(2013, {{5, 23, "70", ""},
                                      {5, 24, "75", ""},
                                      {5, 26, "65", ""},
                                      {5, 21, "", "40"},
                                      {5, 22, "", "45", 0.4},
                                      {5, 30, "", "", 0.5}});
    // The compare day May 22 has 0 precipitation, and no bar is expected for it below.
    CompareYear compare = compare_of(2012, {{5, 20, "60", "30"}, {5, 22, "62", "", 0}, {5, 29, "", "", 0.8}});
    PlotState state;
    PeriodStats stats;

    explicit WeatherFixture(bool with_compare) {
        if (!with_compare) compare = {};
        state.cursor_pos = 171;
        // Ending at the cursor, day 171 (Jun 20), makes the period days 141–171. The axes are set
        // afterwards so the expected x positions are fixed.
        stats = period_stats(year, compare, DisplayPeriod::month, {6, 20, 2013}, Placement::end_at_cursor, state);
        state.temp_axis = {-10, 40, 10, 5};
        // The precipitation scale comes from the maximum the period_stats call left in the state.
        state.prec_axis = nice_scale(prec_steps, 0, state.plot_prec_max);
    }
    // The plot spans x 17.5 to 75.5, mapping -10 to 40: for example, 15 lands at 17.5 + 58 × 25 /
    // 50 = 46.5.
    double x_temp(double v) const { return 17.5 + 58 * (v + 10) / 50; }
    // Day 141 is at 8.5 and day 171 at 52.5, each day 44/30 units lower.
    double y_day(int month, int day) const { return 8.5 + 44.0 * (day_index(month, day, 2013) - 141) / 30; }
};

TEST(WeatherPlotPrintout, FrameAndGridThenCurvesFromTheFirstDayWithData) {
    const WeatherFixture f(false);
    PagePrinter printer;
    print_weather_plots(printer, f.year, f.compare, f.state, f.stats);
    const auto page = printer.page(1);

    ASSERT_GE(page.size(), 5u);
    // A width-3 frame one unit outside the plot area on every side.
    EXPECT_EQ(page[0], (page_op(Kind::box, {16.5, 7.5, 76.5, 53.5}, 3, solid)));
    for (int k = 1; k <= 4; ++k) {
        // Inner grid lines fall at x 29.1, 40.7, 52.3 and 63.9.
        const double x = 17.5 + 58.0 * k / 5;
        EXPECT_EQ(page[static_cast<std::size_t>(k)], line(x, 7.5, x, 53.5, 1, dotted));
    }
    // Highs: a point on day 143 (not the period's first), then day 144 and, bridging 145, day 146.
    const std::vector<Op> highs(page.begin() + 5, page.begin() + 8);
    const double x70 = f.x_temp(70), x75 = f.x_temp(75), x65 = f.x_temp(65);
    const double y23 = f.y_day(5, 23), y24 = f.y_day(5, 24), y26 = f.y_day(5, 26);
    EXPECT_EQ(highs[0], point(x70, y23, 2, solid));
    EXPECT_EQ(highs[1], line(x70, y23, x75, y24, 2, solid));
    EXPECT_EQ(highs[2], line(x75, y24, x65, y26, 2, solid));
    // Lows: from the period's first day, at its top.
    EXPECT_EQ(page[8].kind, Kind::point);
    EXPECT_DOUBLE_EQ(page[8].at[1], 8.5);
    EXPECT_EQ(page[9].kind, Kind::line);
    // Text straight after the lows shows no compare curve was drawn between them.
    EXPECT_EQ(page[10].kind, Kind::text) << "no compare curves";

    // A 31-day month gets ten date labels.
    EXPECT_EQ(texts_at_x(page, 4).size(), 10u) << "ten date labels at the left";
    EXPECT_EQ(printer.page_breaks(), 1) << "two pages";
}

TEST(WeatherPlotPrintout, CompareCurvesAndBarsAreDashedAndThin) {
    const WeatherFixture f(true);
    PagePrinter printer;
    print_weather_plots(printer, f.year, f.compare, f.state, f.stats);

    std::vector<Op> compare_marks;
    // Only dashed marks inside the frame, below y 7.5, are kept; the legend sample lies at 4.5.
    for (const Op& op : printer.page(1))
        if (op.kind != Kind::text && op.style == dashed && op.at[1] > 7.5) compare_marks.push_back(op);
    // The compare highs: a point on day 141 (20 May of a leap year), a line to day 143; the low of day 141.
    ASSERT_EQ(compare_marks.size(), 3u) << "two highs and one low, the legend sample excepted";
    EXPECT_EQ(compare_marks[0].kind, Kind::point);
    EXPECT_DOUBLE_EQ(compare_marks[0].at[0], f.x_temp(60));
    EXPECT_DOUBLE_EQ(compare_marks[0].at[1], 8.5);
    EXPECT_EQ(compare_marks[1].kind, Kind::line);
    EXPECT_EQ(compare_marks[1].width, 1);

    // Day 150: the current bar solid and wide, then the compare bar dashed over it, both from 17.
    std::vector<Op> bars;
    // Bars begin at x 17, half a unit left of the scale's zero at 17.5.
    for (const Op& op : of_kind(printer.page(2), Kind::line))
        if (op.at[0] == 17) bars.push_back(op);
    const double y150 = f.y_day(5, 30);
    // 0 maps to 17.5 and the scale's top maps to 75.5.
    const auto x_prec = [&](double v) { return 17.5 + 58 * v / f.state.prec_axis.high; };
    ASSERT_EQ(bars.size(), 3u);
    // Only three bars: the compare day with 0 precipitation draws none.
    EXPECT_EQ(bars[0], line(17, f.y_day(5, 22), x_prec(0.4), f.y_day(5, 22), 2, solid));
    EXPECT_EQ(bars[1], line(17, y150, x_prec(0.5), y150, 2, solid));
    // The compare bar comes after the current one and uses a thinner, dashed pen.
    EXPECT_EQ(bars[2], line(17, y150, x_prec(0.8), y150, 1, dashed));
}

TEST(PlotPrintout, HeaderTitleLegendAndScaleLabels) {
    for (const bool with_compare : {false, true}) {
        SCOPED_TRACE(with_compare);
        const WeatherFixture f(with_compare);
        PagePrinter printer;
        print_weather_plots(printer, f.year, f.compare, f.state, f.stats);
        const auto texts = of_kind(printer.page(1), Kind::text);

        // After three empty lines the banner and the file names on one line, 75 characters; with the
        // compare file they would overrun the page's 85, so the names go below, one blank line less before.
        const std::string banner = "    " + std::string(print_banner);
        const std::string files = std::string("    Current File: TEST") + (with_compare ? ", Compare File: CMP" : "");
        std::vector<Op> header;
        // Header lines are the texts at x 0.
        for (const Op& op : texts)
            if (op.at[0] == 0) header.push_back(op);
        // Without a compare file, one line at y 3; with one, the banner at y 2 and the file names
        // at y 3.
        if (!with_compare)
            EXPECT_EQ(header, (std::vector<Op>{text(0, 3, banner + files)}));
        else
            EXPECT_EQ(header, (std::vector<Op>{text(0, 2, banner), text(0, 3, files)}));

        const double title_top = 4;
        std::vector<Op> title;
        for (const Op& op : printer.page(1))
            if ((op.kind == Kind::text && op.at[1] == title_top) || (op.kind == Kind::line && op.at[1] == title_top + 0.5))
                title.push_back(op);
        if (!with_compare) {
            EXPECT_EQ(title, (std::vector<Op>{text(16.5, title_top, "Temperature")}));
        } else {
            // "Temperature (" ends at 16.5 + 13; each sample lies half a unit clear of the texts either side.
            const double t = title_top, s1 = 29.5, s2 = s1 + 6 + 8;
            EXPECT_EQ(title, (std::vector<Op>{
                                 text(16.5, t, "Temperature ("),
                                 line(s1 + 0.5, t + 0.5, s1 + 5.5, t + 0.5, 2, solid),
                                 text(s1 + 6, t, "Current,"),
                                 line(s2 + 0.5, t + 0.5, s2 + 5.5, t + 0.5, 1, dashed),
                                 text(s2 + 6, t, "Compare)"),
                             }));
        }

        // Scale labels sit at y 6, one unit per character, centred on the tick x positions: "-10"
        // centred on 17.5 starts at 16.
        std::vector<std::string> scale;
        for (const Op& op : texts) {
            if (op.at[1] != 6) continue;
            scale.push_back(op.text);
            const double centre = 17.5 + 58.0 * static_cast<double>(scale.size() - 1) / 5;
            EXPECT_NEAR(op.at[0] + static_cast<double>(op.text.size()) / 2, centre, 1e-9) << op.text;
        }
        EXPECT_EQ(scale, (std::vector<std::string>{"-10", "0", "10", "20", "30", "40"}));
    }
}

// Summary figures for the printed summary plots: a dry month and a month with highs but no lows.
MonthFigures month(double hh, double ah, double lh, double hl, double al, double ll, double wet, double total) {
    MonthFigures f;
    // value[0] is left at 0; the eight figures fill indices 1 to 8 in argument order.
    f.value = {0, hh, ah, lh, hl, al, ll, wet, total};
    return f;
}

struct SummaryFixture {
    WeatherYear year = year_of(2013, {});
    CompareYear compare = compare_of(2012, {});
    MonthStats stats;
    PlotState state;
    SummaryFixture() {
        for (int m = 1; m <= 12; ++m) {
            // Set 1 is the current year and set 2 the compare year; every month is the same except
            // the current March.
            stats.sets[1].months[m] = month(80, 70, 60, 50, 40, 30, 1, 2);
            stats.sets[2].months[m] = month(75, 65, 55, 45, 35, 25, 0.5, 1);
        }
        stats.sets[1].months[3] = month(80, 70, 60, no_highest, no_average, no_lowest, 0, 0);
        // Temperature 20 to 90 in 7 steps of 10; precipitation 0 to 3 in 3 steps.
        state.temp_axis = {20, 90, 10, 7};
        state.prec_axis = {0, 3, 1, 3};
    }
    // 20 maps to 17.5 and 90 to 75.5.
    static double x_temp(double v) { return 17.5 + 58 * (v - 20) / 70; }
    static double x_prec(double v) { return 17.5 + 58 * v / 3; }
};

TEST(SummaryPlotPrintout, SetsShiftedUpAndDownWithTheirOwnPens) {
    for (const bool with_compare : {false, true}) {
        SCOPED_TRACE(with_compare);
        SummaryFixture f;
        f.stats.with_compare = with_compare;
        if (!with_compare) f.compare = {};
        PagePrinter printer;
        print_summary_plots(printer, f.year, f.compare, f.state, f.stats);
        const auto page1 = printer.page(1);
        const auto page2 = printer.page(2);

        // The current year's March: the high range at y 16.5, moved up 0.4 beside a compare year.
        const double ym = 16.5 - (with_compare ? 0.4 : 0);
        // The highest is marked by a vertical tick 0.8 tall.
        const Op high_tick = line(f.x_temp(80), ym - 0.4, f.x_temp(80), ym + 0.4, 2, solid);
        const Op range = line(f.x_temp(80), ym, f.x_temp(60), ym, 2, solid);
        // The average is drawn as a circle of radius 0.24.
        const Op average = circle(f.x_temp(70), ym, 0.24);
        for (const Op& op : {high_tick, range, average})
            EXPECT_NE(std::find(page1.begin(), page1.end(), op), page1.end()) << to_string(op);

        // The average lines: the current year's highs solid and wide, its lows bridging March.
        const double shift = with_compare ? -0.4 : 0, feb = 12.5 + shift, apr = 20.5 + shift;
        const Op bridge = line(f.x_temp(40), feb, f.x_temp(40), apr, 2, solid);
        EXPECT_EQ(std::count(page1.begin(), page1.end(), bridge), 1) << "April's average low joins February's";
        const auto dashed_averages = std::count_if(page1.begin(), page1.end(), [](const Op& op) {
            return op.kind == Kind::line && op.style == dashed && op.width == 1 && op.at[1] > 7.5;
        });
        // Twelve compare months give 11 segments for the average highs and 11 for the average
        // lows.
        EXPECT_EQ(dashed_averages, with_compare ? 2 * 11 : 0) << "the compare year's average lines";

        // March is dry: a bar from 17 to the zero of the scale and the circle on it.
        const double y3 = 16.5 - (with_compare ? 0.4 : 0);
        // A dry month still gets a bar from 17 to the scale's zero at 17.5, plus the circle.
        EXPECT_NE(std::find(page2.begin(), page2.end(), line(17, y3, 17.5, y3, 2, solid)), page2.end());
        EXPECT_NE(std::find(page2.begin(), page2.end(), circle(17.5, y3, 0.24)),
                  page2.end());

        const auto dashed_bars = std::count_if(page2.begin(), page2.end(), [](const Op& op) {
            return op.kind == Kind::line && op.style == dashed && op.at[0] == 17;
        });
        // One dashed bar for each of the twelve compare months.
        EXPECT_EQ(dashed_bars, with_compare ? 12 : 0);
        if (with_compare) {
            // The compare year's January, 0.4 below the month, its bar dashed.
            EXPECT_NE(std::find(page2.begin(), page2.end(), line(17, 8.5 + 0.4, f.x_prec(1), 8.5 + 0.4, 1, dashed)),
                      page2.end());
        }
        // The month names at x 4 match on both pages, starting with January.
        EXPECT_EQ(texts_at_x(page1, 4), texts_at_x(page2, 4));
        EXPECT_EQ(texts_at_x(page1, 4).front(), "January");
    }
}

}  // namespace
}  // namespace climora

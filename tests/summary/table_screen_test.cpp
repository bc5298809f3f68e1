/*
 * Checks draw_summary_table, which draws a SummaryTable on a canvas as a panel of boxes and texts,
 * using a RecordingCanvas that keeps each drawn box and text with its place, colour and font.
 * Places are given in cell columns and rows of 8 by 14 canvas units; figures end on a column and
 * headings are centred on one. Beside a compare year, each figure is followed by a separator and
 * the compare figure; in the differences view a single signed figure stands where a year alone
 * would. Unlike the printed table, a figure loses its decimals only where it would reach the text
 * drawn before it.
 */
#include "summary/table_screen.h"

#include <gtest/gtest.h>

#include "tests/summary/year_fixture.h"
#include "tests/support/recording_canvas.h"

namespace climora {
namespace {

using test::RecordingCanvas;
using test::DrawnText;

constexpr double base_size = 10;

// Cell rows and columns in canvas units; the recording canvas measures 6 units a character.
constexpr double y_of(double row) { return 14 * (row - 1); }
// Column 1 starts at x 0, so x_of(8) = 56.
constexpr double x_of(double col) { return 8 * (col - 1); }
// The start of a text that ends at the column: right_x(24.5, "12") = 8 * 23.5 - 12 = 176.
double right_x(double col, std::string_view text) { return x_of(col) - 6.0 * static_cast<double>(text.size()); }
// The start of a text centred on the column, at half its width of 6 units a character to the left.
double centre_x(double col, std::string_view text) { return x_of(col) - 3.0 * static_cast<double>(text.size()); }

// Fails the expectation unless the text was drawn exactly once; an empty DrawnText lets the test
// go on when it is missing.
DrawnText only(const RecordingCanvas& canvas, std::string_view text) {
    const auto found = canvas.texts_of(text);
    EXPECT_EQ(found.size(), 1u) << text;
    return found.empty() ? DrawnText{} : found.front();
}

TEST(TableScreen, PanelTitleNamesAndHeadings) {
    RecordingCanvas canvas;
    draw_summary_table(canvas, summary_table(test::year_of(2013, {}, "seattle"), {}), base_size);

    // The panel comes first: shadow, face, frame.
    ASSERT_GE(canvas.boxes().size(), 3u);
    // The panel's face starts at column 6, row 2.
    EXPECT_EQ(canvas.boxes()[1].colour, palette(Colour::blue));
    EXPECT_EQ(canvas.boxes()[1].x1, x_of(6));
    EXPECT_EQ(canvas.boxes()[1].y1, y_of(2));
    EXPECT_EQ(canvas.boxes()[2].colour, palette(Colour::light_red));

    const DrawnText title = only(canvas, "MONTHLY SUMMARY");
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.colour, palette(Colour::yellow));
    // Row 2.75 puts the title between the panel's top and the names line.
    EXPECT_EQ(title.x, centre_x(41, "MONTHLY SUMMARY"));
    EXPECT_EQ(title.y, y_of(2.75));

    const auto names = canvas.on_line(y_of(4));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].text, "Current File: ");
    EXPECT_EQ(names[0].x, x_of(8));
    EXPECT_EQ(names[0].colour, palette(Colour::light_cyan));
    EXPECT_FALSE(names[0].font.bold);
    EXPECT_EQ(names[1].text, "seattle");
    // The name follows its label at 14 characters of 6 units each, 84 units on.
    EXPECT_EQ(names[1].x, x_of(8) + 6 * 14);
    EXPECT_EQ(names[1].colour, palette(Colour::white));

    EXPECT_EQ(only(canvas, "Temperature").x, centre_x(33, "Temperature"));
    EXPECT_EQ(only(canvas, "Precipitation").x, centre_x(64, "Precipitation"));
    EXPECT_EQ(only(canvas, "Average").x, centre_x(33, "Average"));
    EXPECT_EQ(only(canvas, "Total").x, centre_x(69, "Total"));
    const auto highs = canvas.texts_of("High");
    ASSERT_EQ(highs.size(), 2u);
    // The first High is the temperature heading and the second the wettest day's, drawn one row
    // lower, on row 6.
    EXPECT_EQ(highs[0].x, centre_x(23, "High"));
    EXPECT_EQ(highs[1].x, centre_x(57, "High"));
    EXPECT_EQ(highs[1].y, y_of(6));
    EXPECT_EQ(highs[1].colour, palette(Colour::light_cyan));
}

TEST(TableScreen, RowsWithoutACompareYear) {
    RecordingCanvas canvas;
    draw_summary_table(canvas, summary_table(test::year_of(2013, {{1, 5, "12", "2", 0.5}}), {}), base_size);
    const auto january = canvas.on_line(y_of(7));
    // The label and five figures; the average is (12 + 2) / 2 = 7.
    ASSERT_EQ(january.size(), 6u);
    EXPECT_EQ(january[0].text, "January");
    EXPECT_EQ(january[0].x, x_of(8));
    EXPECT_EQ(january[0].colour, palette(Colour::yellow));
    // The field ends in columns, halfway between columns for the three temperatures.
    const std::array<double, 5> ends{24.5, 34.5, 44.5, 59, 71};
    const std::array<std::string, 5> texts{"12", "7", "2", "0.50", "0.5"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(january[i + 1].text, texts[i]);
        EXPECT_EQ(january[i + 1].x, right_x(ends[i], texts[i])) << i;
        EXPECT_EQ(january[i + 1].colour, palette(Colour::white));
    }
    EXPECT_EQ(canvas.on_line(y_of(18)).front().text, "December");
    // The overall row sits half a row below December's row 18.
    const auto overall = canvas.on_line(y_of(19.5));
    ASSERT_EQ(overall.size(), 6u);
    EXPECT_EQ(overall[0].text, "Overall");
    EXPECT_EQ(overall[1].text, "12");
    // A year alone has no separators and no compare label.
    EXPECT_TRUE(canvas.texts_of("|").empty());
    EXPECT_TRUE(canvas.texts_of("Compare File: ").empty());
}

TEST(TableScreen, CompareYearMovesValuesLeftAndAddsSeparatorsAndItsValues) {
    RecordingCanvas canvas;
    draw_summary_table(canvas, summary_table(test::year_of(2013, {{1, 5, "12", "2", 0.5}}),
                                             test::compare_of(2012, {{1, 5, "15", "-3", 1}}, "older")),
                       base_size);
    const auto names = canvas.on_line(y_of(4));
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[2].text, "Compare File: ");
    // The compare label starts at column 43 on the names line.
    EXPECT_EQ(names[2].x, x_of(43));
    EXPECT_EQ(names[2].colour, palette(Colour::light_cyan));
    EXPECT_EQ(names[3].text, "older");
    EXPECT_EQ(names[3].colour, palette(Colour::white));

    // Beside a compare year, current figures end 2.5 columns further left (24.5 becomes 22), a
    // separator is centred one column on, and the compare figure ends four columns after it, five
    // for the two precipitation columns.
    const std::array<double, 5> current{22, 32, 42, 56.5, 68.5}, bars{23, 33, 43, 57.5, 69.5},
        compare{27, 37, 47, 62.5, 74.5};
    // The compare average is (15 + -3) / 2 = 6.
    const std::array<std::string, 5> mine{"12", "7", "2", "0.50", "0.5"}, theirs{"15", "6", "-3", "1.00", "1.0"};
    for (double row : {7.0, 19.5}) {
        const auto line = canvas.on_line(y_of(row));
        // The label, then a figure, separator and compare figure for each of the five columns: 1 +
        // 3 * 5 = 16.
        ASSERT_EQ(line.size(), 16u);
        for (std::size_t i = 0; i < 5; ++i) {
            const DrawnText& value = line[1 + 3 * i];
            const DrawnText& bar = line[2 + 3 * i];
            const DrawnText& other = line[3 + 3 * i];
            EXPECT_EQ(value.text, mine[i]);
            EXPECT_EQ(value.x, right_x(current[i], mine[i]));
            EXPECT_EQ(bar.text, "|");
            EXPECT_EQ(bar.x, centre_x(bars[i], "|"));
            EXPECT_EQ(bar.colour, palette(Colour::light_magenta));
            EXPECT_EQ(other.text, theirs[i]);
            EXPECT_EQ(other.x, right_x(compare[i], theirs[i]));
            EXPECT_EQ(other.colour, palette(Colour::white));
        }
    }
}

TEST(TableScreen, DifferencesStandWhereAYearStandsAloneAndTheHeaderSaysSo) {
    RecordingCanvas canvas;
    draw_summary_table(canvas,
                       summary_table(test::year_of(2013, {{1, 5, "12", "2", 0.5}}),
                                     test::compare_of(2012, {{1, 5, "15", "-3", 1}}, "older"), TableView::differences),
                       base_size);
    const auto names = canvas.on_line(y_of(4));
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[2].text, "Current minus Compare File: ");
    EXPECT_EQ(names[2].x, x_of(43));
    EXPECT_EQ(names[3].text, "older");

    const std::array<double, 5> ends{24.5, 34.5, 44.5, 59, 71};
    // 12 - 15 = -3, 7 - 6 = +1, 2 - (-3) = +5, 0.50 - 1.00 = -0.50 and 0.5 - 1.0 = -0.5, each at
    // the column end of a year alone.
    const std::array<std::string, 5> differences{"-3", "+1", "+5", "-0.50", "-0.5"};
    for (double row : {7.0, 19.5}) {
        const auto line = canvas.on_line(y_of(row));
        ASSERT_EQ(line.size(), 6u) << row;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(line[i + 1].text, differences[i]);
            EXPECT_EQ(line[i + 1].x, right_x(ends[i], differences[i])) << i;
            EXPECT_EQ(line[i + 1].colour, palette(Colour::white));
        }
    }
    // Neither year has data in February.
    EXPECT_EQ(canvas.on_line(y_of(8))[1].text, "---") << "February has no figures in either year";
    EXPECT_TRUE(canvas.texts_of("|").empty());
}

TEST(TableScreen, FiguresShowInFullWhereTheyHaveRoom) {
    // The printed table's fields would cut each of these ("1226", "626", "***"); the screen has room.
    RecordingCanvas canvas;
    draw_summary_table(canvas,
                       summary_table(test::year_of(2013, {{1, 5, "12", "-99.5", 626.4}, {1, 6, "", "-150", 600}}), {}),
                       base_size);
    const auto january = canvas.on_line(y_of(7));
    ASSERT_EQ(january.size(), 6u);
    // Average low (-99.5 + -150) / 2 = -124.75, with the high 12 giving -56.375, shown as -56; the
    // wettest 626.4 and the total 1226.4 keep their decimals.
    const std::array<std::string, 5> texts{"12", "-56", "-150", "626.40", "1226.4"};
    const std::array<double, 5> ends{24.5, 34.5, 44.5, 59, 71};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(january[i + 1].text, texts[i]) << i;
        EXPECT_EQ(january[i + 1].x, right_x(ends[i], texts[i])) << i;
    }
}

TEST(TableScreen, AFigureIsShortenedOnlyWhereItWouldReachTheTextBeforeIt) {
    // Side by side, the compare year's figures follow their separators closely; the current year's have
    // the room of the compare figure before them. (The recording canvas: 6 units a character.)
    RecordingCanvas canvas;
    draw_summary_table(canvas,
                       summary_table(test::year_of(2013, {{1, 5, "12", "2", 12345.6}}),
                                     test::compare_of(2012, {{1, 5, "15", "-3", 1226}}, "older")),
                       base_size);
    const auto january = canvas.on_line(y_of(7));
    ASSERT_EQ(january.size(), 16u);
    // Index 13 is the current total (1 + 3 * 4); 15, 12 and 10 are the compare total and the two
    // wettest days.
    EXPECT_EQ(january[13].text, "12345.6") << "the current total just has room";
    EXPECT_EQ(january[15].text, "1226") << "the compare total would reach its separator";
    EXPECT_EQ(january[12].text, "1226") << "so would the compare wettest day";
    EXPECT_EQ(january[10].text, "12345.60") << "the current wettest day has room";

    RecordingCanvas narrow;
    draw_summary_table(narrow,
                       summary_table(test::year_of(2013, {{1, 5, "12", "2", 123456.7}}),
                                     test::compare_of(2012, {{1, 5, "15", "-3", 1}}, "older")),
                       base_size);
    // A current total of 123456.7 would reach the compare wettest figure drawn before it, so it
    // shows rounded, without its decimal.
    EXPECT_EQ(narrow.on_line(y_of(7))[13].text, "123457");
}

TEST(TableScreen, DifferencesSubtractTheFiguresAsTheScreenShowsThem) {
    // A compare wettest day of 118.90 shows as "119" beside its separator: its difference from 39.10 is
    // then a whole number a reader can check, not -79.80.
    const WeatherYear year = test::year_of(2013, {{1, 5, "12", "2", 39.1}});
    const CompareYear other = test::compare_of(2012, {{1, 5, "15", "-3", 118.9}}, "older");
    RecordingCanvas side;
    draw_summary_table(side, summary_table(year, other), base_size);
    EXPECT_EQ(side.on_line(y_of(7))[10].text, "39.10");
    EXPECT_EQ(side.on_line(y_of(7))[12].text, "119");
    RecordingCanvas differences;
    draw_summary_table(differences, summary_table(year, other, TableView::differences), base_size);
    const auto january = differences.on_line(y_of(7));
    ASSERT_EQ(january.size(), 6u);
    // 39.10 minus the shown 119 is -79.9, written as the whole number -80 because one side was
    // shortened.
    EXPECT_EQ(january[4].text, "-80");
    EXPECT_EQ(january[5].text, "-79.8") << "the totals show in full";
}

TEST(TableScreen, ALongCompareNameIsShortenedToThePanel) {
    const std::string long_name(60, 'n');
    for (const TableView view : {TableView::side_by_side, TableView::differences}) {
        RecordingCanvas canvas;
        draw_summary_table(canvas, summary_table(test::year_of(2013, {}), test::compare_of(2012, {}, long_name), view),
                           base_size);
        const auto names = canvas.on_line(y_of(4));
        ASSERT_EQ(names.size(), 4u);
        const DrawnText& name = names[3];
        // The cut name ends in an ellipsis and keeps the name's start up to it.
        EXPECT_TRUE(name.text.ends_with("...")) << name.text;
        EXPECT_EQ(name.text.substr(0, name.text.size() - 3), long_name.substr(0, name.text.size() - 3));
        const double end = name.x + 6.0 * static_cast<double>(name.text.size());
        EXPECT_LE(end, x_of(74));
        // The end stays at or before column 74 and within four characters of it, in both views.
        EXPECT_GT(end, x_of(74) - 6 * 4) << "as much of the name as fits";
    }
    RecordingCanvas short_name;
    draw_summary_table(short_name,
                       summary_table(test::year_of(2013, {}), test::compare_of(2012, {}, "seattle-2012"),
                                     TableView::differences),
                       base_size);
    // A name that fits is drawn whole.
    EXPECT_EQ(short_name.on_line(y_of(4))[3].text, "seattle-2012");
}

}  // namespace
}  // namespace climora

/*
 * Checks the window of 19 rows the edit screen shows over a year. open_edit_window puts today,
 * when it falls in the file's year, on the bottom row, or on its own row of a window from 1
 * January when it is earlier than day 19; other years open on 31 December. place_edit_window keeps
 * the row while it can and pulls the window inside the year's days. pick_edit_cell maps a screen
 * point to a row and field.
 */
#include "entry/edit_navigation.h"

#include <gtest/gtest.h>

#include "entry/edit_geometry.h"

namespace climora {
namespace {

WeatherYear year_of(int file_year) {
    WeatherYear year;
    year.set_year(file_year);
    return year;
}

TEST(EditWindow, OpensOnTodayOrOn31December) {
    struct Case {
        const char* rule;
        int file_year;
        Date today;
        int top, bottom, day;
        Date top_date;
    };
    // 15 June 2013 is day 166 (31 + 28 + 31 + 30 + 31 + 15), so the window runs from 166 - 18 =
    // 148 to 166. On day 18 that would start at day 0, so the window starts at 1 and the day sits
    // on row 18.
    const Case cases[] = {
        {"today late in the year ends the window", 2013, {6, 15, 2013}, 148, 166, 166, {5, 28, 2013}},
        {"today on day 19", 2013, {1, 19, 2013}, 1, 19, 19, {1, 1, 2013}},
        {"today on day 18 starts at 1 January", 2013, {1, 18, 2013}, 1, 19, 18, {1, 1, 2013}},
        {"today on 1 January", 2013, {1, 1, 2013}, 1, 19, 1, {1, 1, 2013}},
        {"another year: 31 December of a common year", 1998, {6, 15, 2013}, 347, 365, 365, {12, 13, 1998}},
        {"another year: 31 December of a leap year", 2000, {6, 15, 2013}, 348, 366, 366, {12, 13, 2000}},
    };
    for (const Case& c : cases) {
        const WeatherYear year = year_of(c.file_year);
        EditState state;
        // Set to another field first, to show that opening resets it to High.
        state.edit_field = Field::note;
        open_edit_window(state, year, julian_day(c.today.month, c.today.day, c.today.year));
        EXPECT_EQ(state.edit_top_day, c.top) << c.rule;
        EXPECT_EQ(state.edit_bottom_day, c.bottom) << c.rule;
        EXPECT_EQ(state.edit_day, c.day) << c.rule;
        EXPECT_EQ(state.edit_top_date, c.top_date) << c.rule;
        EXPECT_EQ(state.edit_row, c.day - c.top + 1) << c.rule;
        EXPECT_EQ(state.edit_field, Field::high) << c.rule;
    }
}

TEST(EditWindow, PlacingKeepsTheRowInsideTheYear) {
    const WeatherYear year = year_of(1998);
    struct Case {
        int row, value, top, bottom;
    };
    // Row 10 on day 100 gives 100 - 9 = 91 to 109. On day 5 or 365 the same row would reach
    // outside 1998, so the window is pulled to 1..19 or 347..365.
    for (const Case c : {Case{10, 100, 91, 109}, Case{10, 5, 1, 19}, Case{10, 365, 347, 365}, Case{19, 354, 336, 354}}) {
        EditState state;
        state.edit_row = c.row;
        place_edit_window(state, year, c.value);
        EXPECT_EQ(state.edit_day, c.value);
        EXPECT_EQ(state.edit_top_day, c.top) << c.value;
        EXPECT_EQ(state.edit_bottom_day, c.bottom) << c.value;
        // The top date is the calendar date of the year's first day moved on by top - 1 days.
        EXPECT_EQ(state.edit_top_date, calendar_date(year.first_day + c.top - 1)) << c.value;
    }
}

TEST(EditWindow, PickingRowsAndFields) {
    EditState state;
    state.edit_top_day = 1;
    state.edit_bottom_day = 19;
    state.edit_field = Field::low;
    struct Case {
        double x, y;
        bool picked;
        int row;
        Field field;
    };
    // The cases fit rows 14 units tall from y 42 to 308: y 100 lies (100 - 42) / 14 = 4.1 rows
    // down, on row 5. A point in the date column or on a cell's edge picks the row but keeps the
    // current field, Low.
    const Case cases[] = {
        {120, 43, true, 1, Field::high},   {200, 307.9, true, 19, Field::low},
        {230, 60, true, 2, Field::precip}, {447, 100, true, 5, Field::note},
        {50, 100, true, 5, Field::low},    {116, 100, true, 5, Field::low},  // date column and a cell's edge
        {164, 100, true, 5, Field::low},   {120, 42, false, 0, Field::high},
        {120, 308, false, 0, Field::high}, {120, 20, false, 0, Field::high},
    };
    for (const Case& c : cases) {
        const auto pick = pick_edit_cell(state, c.x, c.y);
        ASSERT_EQ(pick.has_value(), c.picked) << c.x << "," << c.y;
        if (!pick) continue;
        EXPECT_EQ(pick->row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(pick->field, c.field) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace climora

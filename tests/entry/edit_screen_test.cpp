#include "entry/edit_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "entry/edit_geometry.h"
#include "entry/edit_navigation.h"
#include "entry/edit_rows.h"
#include "tests/support/recording_canvas.h"

namespace climora {
namespace {

using test::DrawnBox;
using test::RecordingCanvas;

constexpr double base_font = 10;

class EditScreen : public ::testing::Test {
protected:
    RecordingCanvas canvas;
    WeatherYear year;
    EditState state;
    EditDrawn drawn;  // what the canvas shows, as the painter keeps it

    // The screen as the Edit command and the first paint leave it, with today on a given date.
    void open(int file_year, Date today) {
        year.set_year(file_year);
        year.file_name = "STATION";
        open_edit_window(state, year, julian_day(today.month, today.day, today.year));
        fill_edit_box(state, year);
        paint_edit_screen(canvas, drawn, state, year, base_font);
        canvas.forget();
    }
    // A move as the keys make it: the row first, then the new day, the box loaded there, then the paint.
    void move_to(int row, int day) {
        state.edit_row = row;
        place_edit_window(state, year, day);
        fill_edit_box(state, year);
        draw_edit_rows(canvas, drawn, state, year, base_font);
    }
    int cells_drawn() const {
        const auto boxes = canvas.boxes();
        return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [](const DrawnBox& b) {
            return b.colour == palette(Colour::black) && b.x1 >= 116 && b.x2 <= 448;
        }));
    }
    std::vector<std::string> date_texts() const {
        std::vector<std::string> dates;
        for (const auto& t : canvas.texts())
            if (t.x + t.text.size() * RecordingCanvas::char_width == 108) dates.push_back(t.text);
        return dates;
    }
};

TEST_F(EditScreen, FullPaintDrawsFrameRowsAndCalendar) {
    year.set_year(1998);
    year.file_name = "STATION";
    open_edit_window(state, year, julian_day(1, 10, 1998));
    fill_edit_box(state, year);
    // Whatever the record says stands (these rows and this month, from an earlier visit), a full paint
    // draws everything anew.
    drawn.rows_drawn_top = 1;
    drawn.calendar = {1, 10, weekday_of_first(1, 1998)};
    drawn.finding_shown = "";
    paint_edit_screen(canvas, drawn, state, year, base_font);
    EXPECT_EQ(canvas.texts_of("EDIT WEATHER").size(), 1u);
    EXPECT_TRUE(canvas.texts_of("EDIT WEATHER")[0].font.bold);
    EXPECT_DOUBLE_EQ(canvas.texts_of("EDIT WEATHER")[0].font.size, 9);
    EXPECT_EQ(canvas.texts_of("STATION").size(), 1u);
    for (const char* header : {"Date", "High", "Low", "Precip", "Note"})
        EXPECT_EQ(canvas.texts_of(header).size(), 1u) << header;
    EXPECT_EQ(cells_drawn(), 19 * 4);
    EXPECT_EQ(date_texts().front(), "Jan 1, 1998");
    EXPECT_EQ(date_texts().back(), "Jan 19, 1998");
    EXPECT_EQ(canvas.texts_of("Jan 1998").size(), 1u);
    // The High box lies on row 10, the current day, with its text.
    EXPECT_EQ(edit_box_place(state), (EditBoxPlace{Field::high, 168, ""}));
    EXPECT_EQ(drawn.rows_drawn_top, 1);
    EXPECT_EQ(drawn.calendar.cal_day, 10);
    EXPECT_EQ(drawn.edit_prev_row, 10) << "the box covers the current cell";

    // Drawn, nothing is left to bring up to date.
    canvas.forget();
    draw_edit_rows(canvas, drawn, state, year, base_font);
    EXPECT_TRUE(canvas.ops.empty());
}

TEST_F(EditScreen, AnEmptyRowShowsEmptyCellsAndZeroPrecip) {
    open(1998, {1, 10, 1998});
    draw_field_cell(canvas, year, Field::high, 4, 1, base_font);
    draw_field_cell(canvas, year, Field::low, 4, 1, base_font);
    draw_field_cell(canvas, year, Field::precip, 4, 1, base_font);
    draw_field_cell(canvas, year, Field::note, 4, 1, base_font);
    EXPECT_EQ(cells_drawn(), 4);
    ASSERT_EQ(canvas.texts().size(), 1u);
    EXPECT_EQ(canvas.texts()[0].text, "0.00");
    EXPECT_DOUBLE_EQ(canvas.texts()[0].x + 4 * RecordingCanvas::char_width, 276);
    EXPECT_DOUBLE_EQ(canvas.texts()[0].y, 42);
}

TEST_F(EditScreen, AWideNoteIsCutOnScreenOnly) {
    open(1998, {1, 10, 1998});
    const std::string note(40, 'n');
    year.day_note[2] = note;
    draw_field_cell(canvas, year, Field::note, 5, 2, base_font);
    ASSERT_EQ(canvas.texts().size(), 1u);
    // 26 characters of 6 units are narrower than the 160 of the cell; 27 are not.
    EXPECT_EQ(canvas.texts()[0].text, std::string(26, 'n'));
    EXPECT_DOUBLE_EQ(canvas.texts()[0].x, 288);
    EXPECT_EQ(year.day_note[2], note);
    EXPECT_EQ(fit_note(canvas, "short"), "short");
    EXPECT_EQ(fit_note(canvas, std::string(30, 'x') + "\u00e9"), std::string(26, 'x'));
}

TEST_F(EditScreen, AMoveInsideTheWindowRedrawsTwoCellsAndTheMark) {
    open(1998, {1, 10, 1998});
    year.day_high[10] = "7";
    move_to(11, 11);
    // The cell the box left (day 10, High) is drawn again; the new cell lies under the box.
    EXPECT_EQ(cells_drawn(), 1);
    EXPECT_EQ(canvas.texts_of("7").size(), 1u);
    EXPECT_TRUE(date_texts().empty());
    EXPECT_EQ(canvas.texts_of(" 10").size(), 1u);  // calendar: old mark off, new mark on
    EXPECT_EQ(canvas.texts_of(" 11").size(), 1u);
    EXPECT_EQ(canvas.texts_of("Jan 1998").size(), 0u);
    EXPECT_EQ(edit_box_place(state), (EditBoxPlace{Field::high, 182, ""}));
}

TEST_F(EditScreen, AnotherFieldMovesTheBoxAndRedrawsTheCellItLeft) {
    open(1998, {1, 10, 1998});
    year.day_high[10] = "7";
    state.edit_field = Field::precip;
    move_to(10, 10);
    EXPECT_EQ(cells_drawn(), 1);
    EXPECT_EQ(canvas.texts_of("7").size(), 1u);
    EXPECT_EQ(edit_box_place(state), (EditBoxPlace{Field::precip, 168, "0.00"}));
    EXPECT_TRUE(canvas.texts_of(" 10").empty());
}

TEST_F(EditScreen, AMoveIntoAnotherMonthRedrawsTheCalendar) {
    open(1998, {1, 31, 1998});
    move_to(19, 32);
    EXPECT_EQ(canvas.texts_of("Feb 1998").size(), 1u);
    EXPECT_EQ(drawn.calendar.cal_month, 2);
    // Scrolled by one day: all 19 rows again.
    EXPECT_EQ(date_texts().size(), 19u);
    EXPECT_EQ(date_texts().back(), "Feb 1, 1998");
}

TEST_F(EditScreen, OnlyANewWindowRedrawsTheRows) {
    open(1998, {6, 15, 1998});
    move_to(19, 167);
    EXPECT_EQ(date_texts().size(), 19u);
    EXPECT_EQ(cells_drawn(), 19 * 4);  // the box stays on row 19: no cell of its own to restore
    const auto boxes = canvas.boxes();
    const int wipes = static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [](const DrawnBox& b) {
        return b.colour == palette(Colour::blue) && b.y1 == 42 && b.y2 == 308;
    }));
    EXPECT_EQ(wipes, 5);
    EXPECT_EQ(drawn.rows_drawn_top, 149);
}

TEST_F(EditScreen, DateColumnAcrossALeapFebruaryAndAtTheEndOfTheYear) {
    open(2000, {2, 28, 2000});
    move_to(1, 50);
    const auto dates = date_texts();
    const auto feb28 = std::find(dates.begin(), dates.end(), "Feb 28, 2000");
    ASSERT_NE(feb28, dates.end());
    ASSERT_LT(feb28 + 2, dates.end());
    EXPECT_EQ(*(feb28 + 1), "Feb 29, 2000");
    EXPECT_EQ(*(feb28 + 2), "Mar 1, 2000");

    for (const int file_year : {1998, 2000}) {
        canvas.forget();
        open(file_year, {6, 15, 2013});
        paint_edit_screen(canvas, drawn, state, year, base_font);
        const auto last = date_texts();
        ASSERT_EQ(last.size(), 19u);
        EXPECT_EQ(last.front(), "Dec 13," + std::string(" ") + std::to_string(file_year));
        EXPECT_EQ(last.back(), "Dec 31," + std::string(" ") + std::to_string(file_year));
        EXPECT_EQ(state.edit_top_day, year.day_count - 18);
    }
}

}  // namespace
}  // namespace climora

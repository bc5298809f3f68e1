/*
 * Draws a month calendar panel at a fixed character position and records in CalendarDrawn which
 * month, which marked day and which weekday of the 1st stand on the canvas. draw_month_calendar
 * sets cal_weekday1 before any call to day_cell, since every cell position is derived from it;
 * move_calendar_mark then relies on that value and on cal_day left by the last full draw.
 * update_month_calendar chooses between the two, so the whole panel is redrawn only when the month
 * changes. Each drawing function ends by selecting the base font again.
 */
#include "entry/month_calendar.h"

#include <array>

#include "data/number_text.h"
#include "screen/screen_fonts.h"
#include "screen/cells.h"

namespace climora {
namespace {

constexpr int days_a_week = 7;
// The calendar's panel stands below the title box, from this character row and column.
constexpr double cal_row = 14, cal_col = 63;
constexpr double panel_cols = 16;
// draw_month_calendar makes the panel as tall as its week rows plus 4, so a six-week month fills
// these 10 rows; clearing all of them also wipes a taller month drawn before.
constexpr double largest_panel_rows = 10;  // six weeks
constexpr double title_row_offset = 0.8;
constexpr double letters_row_offset = 2;
constexpr double centre_col_offset = 8;
constexpr double number_font_scale = 0.8;
constexpr std::array<const char*, days_a_week> weekday_letters{"S", "M", "T", "W", "T", "F", "S"};

// Character row and column at which day k's number ends.
struct DayCell {
    double row, col;
};

DayCell day_cell(const CalendarDrawn& drawn, int day) {
    // Each weekday takes two columns. For example, with the 1st on a Wednesday (4), day 5 is
    // weekday 1 in week row 2, so its number ends at row 18, column 65.5.
    return {cal_row + 2.0 + calendar_week_row(day, drawn.cal_weekday1),
            cal_col + 0.5 + 2.0 * calendar_weekday(day, drawn.cal_weekday1)};
}

// Odd weekdays (Sunday, Tuesday, Thursday, Saturday) light cyan, even ones light green.
Colour weekday_colour(int weekday) { return weekday % 2 == 0 ? Colour::light_green : Colour::light_cyan; }

void draw_day_number(Canvas& canvas, const CalendarDrawn& drawn, int day, bool marked) {
    const DayCell cell = day_cell(drawn, day);
    const Rgb mark = palette(marked ? Colour::light_red : Colour::black);
    // The box behind the number is 1.75 columns wide and shifted 2 pixels up. It is filled light
    // red for the mark, or black when the day is drawn unmarked, which erases an old mark.
    canvas.box(cell_x(cell.col - 1.75), cell_y(cell.row) - 2, cell_x(cell.col), cell_y(cell.row + 1) - 2, mark, true);
    const Colour text_colour = marked ? Colour::white : weekday_colour(calendar_weekday(day, drawn.cal_weekday1));
    put_text_right(canvas, text_colour, cell.row, cell.col, number_text(day));
}

}  // namespace

int weekday_of_first(int month, int year) {
    // Julian day 0 was a Monday, so day numbers + 1 count weekdays from Sunday.
    return static_cast<int>((julian_day(month, 1, year) + 1) % days_a_week) + 1;
}

// Day 1 is in row 1 whatever weekday1 is. With the 1st on a Saturday (7), day 2 begins row 2,
// since (2 + 7 - 2) / 7 = 1.
int calendar_week_row(int day, int weekday1) { return 1 + (day + weekday1 - 2) / days_a_week; }

// Wraps around to 1 to 7: with weekday1 = 7, day 2 gives (6 + 1) % 7 + 1 = 1, Sunday.
int calendar_weekday(int day, int weekday1) { return (weekday1 - 1 + day - 1) % days_a_week + 1; }

int calendar_week_rows(int month, int year) {
    // The last day's week row is the number of rows.
    return calendar_week_row(month_length(month, year), weekday_of_first(month, year));
}

void draw_month_calendar(Canvas& canvas, CalendarDrawn& drawn, const Date& date, double base_font_size) {
    const int length = month_length(date.month, date.year);
    drawn.cal_weekday1 = weekday_of_first(date.month, date.year);
    const double row = cal_row, col = cal_col;
    clear_cells(canvas, row, col, largest_panel_rows, panel_cols);
    // The panel is as tall as the week rows plus 4 rows around them, where the title and the
    // weekday letters stand.
    draw_panel(canvas, Colour::light_red, Colour::black, row, col, calendar_week_row(length, drawn.cal_weekday1) + 4,
               panel_cols);

    use_screen_font(canvas, base_font_size, false);
    const std::string title = std::string(month_abbr[static_cast<std::size_t>(date.month)]) + number_text(date.year);
    put_text_center(canvas, Colour::white, row + title_row_offset, col + centre_col_offset, title);
    for (int w = 0; w < days_a_week; ++w)
        put_text_center(canvas, Colour::yellow, row + letters_row_offset, col + 2 + 2 * w,
                        weekday_letters[static_cast<std::size_t>(w)]);

    // Day numbers use a font 0.8 times the base size; the title and the letters use the base size.
    use_screen_font(canvas, number_font_scale * base_font_size, false);
    for (int k = 1; k <= length; ++k) {
        const DayCell cell = day_cell(drawn, k);
        put_text_right(canvas, weekday_colour(calendar_weekday(k, drawn.cal_weekday1)), cell.row, cell.col,
                       number_text(k));
    }
    // The current day is marked only after every number has been drawn, so that no later number
    // covers the mark.
    draw_day_number(canvas, drawn, date.day, true);
    drawn.cal_month = date.month;
    drawn.cal_day = date.day;
    use_screen_font(canvas, base_font_size, false);
}

void move_calendar_mark(Canvas& canvas, CalendarDrawn& drawn, int day, double base_font_size) {
    use_screen_font(canvas, number_font_scale * base_font_size, false);
    // Unmarking the old day uses the stored weekday of the 1st, so this is right only while the
    // month on the canvas is the one drawn last.
    draw_day_number(canvas, drawn, drawn.cal_day, false);
    draw_day_number(canvas, drawn, day, true);
    drawn.cal_day = day;
    use_screen_font(canvas, base_font_size, false);
}

void update_month_calendar(Canvas& canvas, CalendarDrawn& drawn, const Date& date, double base_font_size) {
    // A cal_month of 0, from before any draw, forces a full draw on the first update.
    if (drawn.cal_month != date.month) {
        draw_month_calendar(canvas, drawn, date, base_font_size);
    } else if (drawn.cal_day != date.day) {
        move_calendar_mark(canvas, drawn, date.day, base_font_size);
    }
}

}  // namespace climora

#pragma once
// The month calendar below the edit screen's title box: the month of the current day, one week a row,
// with the current day marked.
#include "data/calendar.h"
#include "platform/canvas.h"

namespace climora {

// The calendar as it stands on the canvas, so that a move within its month moves only the mark.
struct CalendarDrawn {
    int cal_month = 0;     // the month shown; 0: none, the next update draws it whole
    int cal_day = 0;       // the day marked in it
    int cal_weekday1 = 1;  // the weekday of its 1st, 1 Sunday to 7 Saturday
};

// The weekday of the 1st of a month, 1 Sunday to 7 Saturday, by the Gregorian calendar.
int weekday_of_first(int month, int year);
// The week row (1 for the first, partial week) and weekday of day k of a month whose 1st falls on
// weekday1.
int calendar_week_row(int day, int weekday1);
int calendar_weekday(int day, int weekday1);
// How many week rows a month needs: 4 to 6.
int calendar_week_rows(int month, int year);

// Wipes the area of the largest calendar and draws the month of `date` with its day marked.
void draw_month_calendar(Canvas& canvas, CalendarDrawn& drawn, const Date& date, double base_font_size);
// Moves the mark to another day of the month shown.
void move_calendar_mark(Canvas& canvas, CalendarDrawn& drawn, int day, double base_font_size);
// Brings the calendar up to the current day: the whole calendar for another month, else the mark.
void update_month_calendar(Canvas& canvas, CalendarDrawn& drawn, const Date& date, double base_font_size);

}  // namespace climora

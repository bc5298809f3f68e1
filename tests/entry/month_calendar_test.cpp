#include "entry/month_calendar.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/recording_canvas.h"

namespace climora {
namespace {

using test::DrawnBox;
using test::RecordingCanvas;

TEST(MonthCalendar, WeekdaysAreGregorianFrom1800To2200) {
    EXPECT_EQ(weekday_of_first(1, 1998), 5);  // Thursday
    EXPECT_EQ(weekday_of_first(8, 1998), 7);  // Saturday
    EXPECT_EQ(weekday_of_first(2, 2009), 1);  // Sunday
    EXPECT_EQ(weekday_of_first(1, 1800), 4);  // Wednesday
    EXPECT_EQ(weekday_of_first(3, 1900), 5);  // Thursday, after the February that had no 29th
    EXPECT_EQ(weekday_of_first(12, 2200), 2); // Monday
    // Every 1st is as many weekdays after the previous 1st as that month had days.
    int expected = weekday_of_first(1, 1800);
    for (int year = 1800; year <= 2200; ++year) {
        for (int month = 1; month <= 12; ++month) {
            ASSERT_EQ(weekday_of_first(month, year), expected) << month << "/" << year;
            expected = (expected - 1 + month_length(month, year)) % 7 + 1;
        }
    }
}

TEST(MonthCalendar, WeekRowsAndWeekdaysOfDays) {
    EXPECT_EQ(calendar_week_rows(8, 1998), 6);  // 31 days from a Saturday
    EXPECT_EQ(calendar_week_rows(2, 2009), 4);  // 28 days from a Sunday
    EXPECT_EQ(calendar_week_rows(1, 1998), 5);
    // August 1998: the 1st alone in the first week, the 2nd opens the second on a Sunday.
    EXPECT_EQ(calendar_week_row(1, 7), 1);
    EXPECT_EQ(calendar_week_row(2, 7), 2);
    EXPECT_EQ(calendar_week_row(31, 7), 6);
    EXPECT_EQ(calendar_weekday(1, 7), 7);
    EXPECT_EQ(calendar_weekday(2, 7), 1);
    EXPECT_EQ(calendar_weekday(31, 7), 2);
}

std::optional<DrawnBox> panel_face(const RecordingCanvas& canvas) {
    for (const DrawnBox& b : canvas.boxes())
        if (b.filled && b.colour == palette(Colour::black) && b.x1 == 496) return b;
    return std::nullopt;
}

TEST(MonthCalendar, PanelFitsTheWeeksAfterWipingTheLargest) {
    struct Case {
        Date date;
        double face_bottom;  // 14 x (14 + weeks + 4 - 1)
    };
    for (const Case c : {Case{{8, 10, 1998}, 322}, Case{{2, 3, 2009}, 294}}) {
        RecordingCanvas canvas;
        CalendarDrawn drawn;
        draw_month_calendar(canvas, drawn, c.date, 10);
        ASSERT_FALSE(canvas.boxes().empty());
        const DrawnBox wipe = canvas.boxes().front();
        EXPECT_EQ((std::array{wipe.x1, wipe.y1, wipe.x2, wipe.y2}), (std::array{494.0, 180.0, 642.0, 352.0}));
        const std::optional<DrawnBox> face = panel_face(canvas);
        ASSERT_TRUE(face);
        EXPECT_DOUBLE_EQ(face->y1, 182);
        EXPECT_DOUBLE_EQ(face->y2, c.face_bottom) << c.date.month;
        EXPECT_DOUBLE_EQ(face->x2, 624);
        EXPECT_EQ(drawn.cal_month, c.date.month);
        EXPECT_EQ(drawn.cal_day, c.date.day);
    }
}

TEST(MonthCalendar, DayNumbersTitleLettersAndMark) {
    RecordingCanvas canvas;
    CalendarDrawn drawn;
    draw_month_calendar(canvas, drawn, {8, 10, 1998}, 10);
    const auto title = canvas.texts_of("Aug 1998");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_DOUBLE_EQ(title[0].x + title[0].text.size() * RecordingCanvas::char_width / 2, 560);  // column 71
    EXPECT_DOUBLE_EQ(title[0].y, 14 * 13.8);
    EXPECT_EQ(canvas.texts_of("S").size(), 2u);
    EXPECT_EQ(canvas.texts_of("T").size(), 2u);

    // The 1st on Saturday ends at x 500 + 16 x 7 in row 17, light cyan; the 3rd, a Monday, light green.
    const auto first = canvas.texts_of(" 1");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_DOUBLE_EQ(first[0].x + 2 * RecordingCanvas::char_width, 612);
    EXPECT_DOUBLE_EQ(first[0].y, 14 * 16);
    EXPECT_EQ(first[0].colour, palette(Colour::light_cyan));
    EXPECT_DOUBLE_EQ(first[0].font.size, 8);
    EXPECT_EQ(canvas.texts_of(" 3")[0].colour, palette(Colour::light_green));
    // The 10th (a Monday, week 3) is drawn twice: in its colour, then white on the light red mark.
    const auto tenth = canvas.texts_of(" 10");
    ASSERT_EQ(tenth.size(), 2u);
    EXPECT_EQ(tenth[1].colour, palette(Colour::white));
    const DrawnBox mark = canvas.boxes().back();
    EXPECT_EQ(mark.colour, palette(Colour::light_red));
    EXPECT_EQ((std::array{mark.x1, mark.y1, mark.x2, mark.y2}), (std::array{518.0, 250.0, 532.0, 264.0}));
    EXPECT_DOUBLE_EQ(canvas.font().size, 10);
}

TEST(MonthCalendar, ADayOfTheSameMonthMovesOnlyTheMark) {
    RecordingCanvas canvas;
    CalendarDrawn drawn;
    update_month_calendar(canvas, drawn, {1, 10, 1998}, 10);
    canvas.forget();
    update_month_calendar(canvas, drawn, {1, 11, 1998}, 10);
    ASSERT_EQ(canvas.boxes().size(), 2u);
    EXPECT_EQ(canvas.boxes()[0].colour, palette(Colour::black));
    EXPECT_EQ(canvas.boxes()[1].colour, palette(Colour::light_red));
    ASSERT_EQ(canvas.texts().size(), 2u);
    EXPECT_EQ(canvas.texts()[0].text, " 10");
    EXPECT_EQ(canvas.texts()[0].colour, palette(Colour::light_cyan));  // a Saturday again
    EXPECT_EQ(canvas.texts()[1].text, " 11");
    EXPECT_EQ(canvas.texts()[1].colour, palette(Colour::white));
    EXPECT_EQ(drawn.cal_day, 11);

    canvas.forget();
    update_month_calendar(canvas, drawn, {1, 11, 1998}, 10);
    EXPECT_TRUE(canvas.boxes().empty());
    update_month_calendar(canvas, drawn, {2, 1, 1998}, 10);
    EXPECT_EQ(canvas.texts_of("Feb 1998").size(), 1u);
}

}  // namespace
}  // namespace climora

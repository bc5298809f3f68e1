// The new-file year screen in a real window on the offscreen platform.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "files/year_file.h"
#include "window/canvas_widget.h"
#include "tests/support/window_fixture.h"
#include "tests/support/status_text.h"

namespace climora {
namespace {

// start_new starts the window, optionally on a year file, gives the new-file command and settles,
// so the screen is drawn before any check.
class NewFileWindow : public test::WindowTest {
protected:
    void start_new(const std::string& file = "") {
        start(file);
        window->do_command(Command::new_file);
        settle();
    }
    // A day counts as empty when its high, low and note are empty strings and its precipitation is
    // zero; the day number indexes the arrays directly, so day 366 is index 366.
    bool day_is_empty(int day) const {
        const WeatherYear& y = window->session().year();
        const auto d = static_cast<std::size_t>(day);
        return y.day_high[d].empty() && y.day_low[d].empty() && y.day_prec[d] == 0 && y.day_note[d].empty();
    }
};

TEST_F(NewFileWindow, PaintsPanelAndTitleUnderTheControls) {
    start_new();
    const ImageCanvas& canvas = window->canvas_widget()->canvas();
    EXPECT_EQ(canvas.pixel_at(230, 160), palette(Colour::blue));
    EXPECT_EQ(canvas.pixel_at(436, 226), palette(Colour::grey));
    EXPECT_EQ(canvas.pixel_at(208, 200), palette(Colour::light_red));
    EXPECT_EQ(canvas.pixel_at(200, 160), palette(Colour::white));
    int yellow = 0;
    // Yellow is counted on a half-pixel grid over the title band. More than 50 hits shows the
    // title was drawn without depending on its exact glyphs.
    for (double x = 220; x < 420; x += 0.5)
        for (double y = 108; y < 122; y += 0.5) yellow += canvas.pixel_at(x, y) == palette(Colour::yellow);
    EXPECT_GT(yellow, 50) << "the title";
    EXPECT_EQ(control<QScrollBar>("nscroll")->value(), 2013);
    // The label shows the bar's year with a leading space.
    EXPECT_EQ(control<QLabel>("nlabel")->text(), " 2013");
    EXPECT_TRUE(control<QPushButton>("new_done")->isVisible());
}

// The year bar's keys go the way the year does: Left and Up a year back, Right and Down a year on, Page Up
// and Page Down ten years, Home and End to the ends of the bar.
TEST_F(NewFileWindow, KeysStepTheYearBackAndOn) {
    start_new();
    QScrollBar* bar = control<QScrollBar>("nscroll");
    const std::pair<Qt::Key, int> presses[]{{Qt::Key_Left, 2012}, {Qt::Key_Up, 2011},     {Qt::Key_Right, 2012},
                                            {Qt::Key_Down, 2013}, {Qt::Key_PageUp, 2003}, {Qt::Key_PageDown, 2013},
                                            {Qt::Key_Home, 1800}, {Qt::Key_End, 2200}};
    // Each key acts on the year the previous one left: from 2013, Left gives 2012 and Up gives
    // 2011. Page Up from 2013 gives 2003, Home gives 1800 and End gives 2200. The session's year
    // follows the bar each time.
    for (const auto& [key, year] : presses) {
        QTest::keyClick(bar, key);
        settle();
        EXPECT_EQ(bar->value(), year) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(window->session().year().file_year, year);
    }
}

TEST_F(NewFileWindow, OkEmptiesTheDaysOfTheChosenYear) {
    struct Case {
        int year, emptied;
    };
    // 2000 is divisible by 400, so it has 366 days; 1900 and 2100 are divisible by 100 but not by
    // 400, so they have 365.
    for (const Case c : {Case{2000, 366}, Case{1900, 365}, Case{2100, 365}}) {
        SCOPED_TRACE(c.year);
        // The 2012 file has data on day 366, so a common year can be seen to leave that entry
        // alone.
        start_new(std::string(CLIMORA_TEST_DATA) + "/seattle-2012.ftw");
        ASSERT_FALSE(day_is_empty(366));
        control<QScrollBar>("nscroll")->setValue(c.year);
        EXPECT_EQ(control<QLabel>("nlabel")->text().toStdString(), " " + std::to_string(c.year));
        control<QPushButton>("new_done")->click();
        settle();
        EXPECT_EQ(window->session().year().file_year, c.year);
        EXPECT_EQ(window->session().year().day_count, c.emptied);
        for (int day = 1; day <= c.emptied; ++day) ASSERT_TRUE(day_is_empty(day)) << day;
        EXPECT_EQ(day_is_empty(366), c.emptied == 366);  // day 366 of a common year is not touched
        EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::idle);
        EXPECT_EQ(window->session().year().file_name, "NEW");
        EXPECT_FALSE(control<QScrollBar>("nscroll")->isVisible());
        EXPECT_EQ(window->canvas_widget()->canvas().pixel_at(230, 160), palette(Colour::white));
    }
}

TEST_F(NewFileWindow, AYearOutsideTheBarMovesToTheNearerEnd) {
    // Years stored outside 1800–2200 are clamped: 1750 becomes 1800 and 2250 becomes 2200, while
    // 1800 itself stays.
    for (const auto& [year, moved] : {std::pair{1750, 1800}, std::pair{2250, 2200}, std::pair{1800, 1800}}) {
        YearData data;
        data.file_year = year;
        const std::string file = path("far-" + std::to_string(year) + ".ftw");
        // reason_of gives an empty string when the write succeeded.
        ASSERT_EQ(test::reason_of(write_year_file(file, data)), "");
        start_new(file);
        EXPECT_EQ(window->session().year().file_year, moved) << year;
        EXPECT_EQ(control<QScrollBar>("nscroll")->value(), moved) << year;
        EXPECT_EQ(control<QLabel>("nlabel")->text().toStdString(), " " + std::to_string(moved)) << year;
    }
}

}  // namespace
}  // namespace climora

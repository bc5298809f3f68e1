// The weather plots in the window: the command's period, the cursor's scroll bar driven by keys with its
// period shifts at both ends, the Display window, the Compare button and OK.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "data/day_texts.h"
#include "qt/image_canvas.h"
#include "window/compare_window.h"
#include "window/display_window.h"
#include "session/settings_file.h"
#include "tests/support/window_fixture.h"

namespace climora::test {
namespace {

// Drives the Weather Plots screen from start to finish through the fixture's window. open_plots
// writes a settings file with the chosen display period, starts the window on the 2013 Seattle
// file with a fixed today, and runs the command. Tests then press keys on the pscroll bar or click
// buttons. They check the session's plot state and the bar through expect_period, the readout
// labels and canvas pixels. when_shown queues the checks that must run inside a modal window
// before the click that opens it, and loops over cases reset the window so each case starts fresh.
const std::string data_dir = CLIMORA_TEST_DATA;
const std::string seattle_2012 = data_dir + "/seattle-2012.ftw";
const std::string seattle_2013 = data_dir + "/seattle-2013.ftw";

class WeatherPlotsWindow : public WindowTest {
protected:
    // Starts on the 2013 file with the given display period and today, then runs Weather Plots.
    void open_plots(int display_period = 1, Date today = {6, 15, 2013}) {
        // The settings file is rewritten before start so the window reads this display period at
        // start-up; 1 is the month period, which the first test sees as 31 days.
        std::ofstream(settings_path(), std::ios::binary) << settings_text({}, static_cast<DisplayPeriod>(display_period));
        start(seattle_2013, today);
        window->do_command(Command::weather_plots);
        settle();
    }
    QScrollBar* pscroll() const { return control<QScrollBar>("pscroll"); }
    QLabel* plabel(int i) const { return control<QLabel>(("plabel" + std::to_string(i)).c_str()); }
    std::string readout(int i) const { return plabel(i)->text().toStdString(); }
    void press(Qt::Key key, int times = 1) {
        // Keys go to the bar itself, and the single settle after all presses lets the queued
        // scrolling and repainting finish before any check.
        for (int i = 0; i < times; ++i) QTest::keyClick(pscroll(), key);
        settle();
    }
    Rgb pixel(double x, double y) { return static_cast<ImageCanvas&>(window->canvas()).pixel_at(x, y); }
    void expect_period(int first, int last, int cursor) {
        const PlotState& plot = window->session().plots().state();
        EXPECT_EQ(plot.period_first, first);
        EXPECT_EQ(plot.period_last, last);
        EXPECT_EQ(plot.cursor_pos, cursor);
        // The bar reaches one step beyond either end, its thumb on the cursor day.
        EXPECT_EQ(pscroll()->minimum(), first - 1);
        EXPECT_EQ(pscroll()->maximum(), last + 1);
        EXPECT_EQ(pscroll()->value(), cursor);
    }
    // Runs answer once a modal window of this name shows.
    template <typename W>
    void when_shown(const char* name, std::function<void(W&)> answer) {
        // A zero-delay timer fires only once the event loop runs, which for a modal window is
        // inside its own loop after the click that opens it; the visibility check keeps the answer
        // from running on a window that never appeared.
        QTimer::singleShot(0, window.get(), [this, name, answer] {
            if (W* w = control<W>(name); w && w->isVisible()) answer(*w);
        });
    }
};

TEST_F(WeatherPlotsWindow, CommandPlacesAMonthEndingTodayAndPaintsTheScreen) {
    open_plots();
    // June 15, 2013 is day 166 (151 days in January to May plus 15), so the month period is
    // 136..166 with the cursor on today.
    expect_period(136, 166, 166);
    EXPECT_TRUE(pscroll()->hasFocus());
    EXPECT_EQ(pscroll()->pageStep(), 5);
    EXPECT_EQ(readout(0), "Jun 15, 2013");
    // Only the first four readouts show without a compare year; readouts 4 to 6 appear only once
    // one is loaded.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(plabel(i)->isVisible(), i < 4) << "plabel" << i;
    EXPECT_EQ(readout(3), precipitation_text(window->session().year().day_prec[166]));

    // The panel, the yellow background and a white plotting area are on the canvas.
    EXPECT_EQ(pixel(480, 170), palette(Colour::black));
    EXPECT_EQ(pixel(20, 240), plot_background);
    EXPECT_EQ(pixel(38, 246 + 2), palette(Colour::white));
}

struct ShiftCase {
    const char* rule;
    int display_period;
    Date today;
    Qt::Key key;
    int presses;
    int first, last, cursor;
};

// Each row starts from open_plots with its period and today. For example, 31 Left presses from 166
// reach 136 after 30, and the 31st lands on the bar's minimum 135, which shifts the period to end
// at 136. One Right from 166 reaches 167, the maximum, and the period starts at 166 instead. Week
// and year periods at the ends of the year keep 1..7, 359..365 and 1..365.
const ShiftCase shift_cases[] = {
    {"the cursor walks a day a press", 1, {6, 15, 2013}, Qt::Key_Left, 3, 136, 166, 163},
    {"a page is five days", 1, {6, 15, 2013}, Qt::Key_PageUp, 2, 136, 166, 156},
    {"a step before the first day ends the period there", 1, {6, 15, 2013}, Qt::Key_Left, 31, 106, 136, 136},
    {"a step past the last day starts the period there", 1, {6, 15, 2013}, Qt::Key_Right, 1, 166, 196, 166},
    {"the year's first week stays put", 0, {1, 5, 2013}, Qt::Key_Left, 5, 1, 7, 1},
    {"the year's last week stays put", 0, {12, 31, 2013}, Qt::Key_Right, 1, 359, 365, 365},
    {"the whole year keeps its bounds", 3, {6, 15, 2013}, Qt::Key_Right, 201, 1, 365, 365},
};

TEST_F(WeatherPlotsWindow, ScrollBarMovesTheCursorAndPushesThePeriodAtItsEnds) {
    for (const ShiftCase& c : shift_cases) {
        SCOPED_TRACE(c.rule);
        open_plots(c.display_period, c.today);
        press(c.key, c.presses);
        expect_period(c.first, c.last, c.cursor);
        // The cursor's day of year becomes a date through the year's first_day, and month_abbr is
        // indexed by the month number directly.
        const Date day = calendar_date(window->session().year().first_day + c.cursor - 1);
        EXPECT_EQ(readout(0), std::string(month_abbr[static_cast<std::size_t>(day.month)]) + " " +
                                  std::to_string(day.day) + ", 2013");
        // Dropping the window lets the next case's open_plots build a new one from its own
        // settings.
        window.reset();
    }
}

TEST_F(WeatherPlotsWindow, DisplayChoiceTakesEffectAtOnceAndOkPlacesThePeriodAtTheCursor) {
    open_plots();
    press(Qt::Key_Left, 10);  // cursor on day 156
    EXPECT_EQ(control<DisplayWindow>("display"), nullptr) << "made on first use";

    bool checked = false;
    // Picking the week button changes the session's display period at once, while the window is
    // still open; reject is ignored, so only OK closes it.
    when_shown<DisplayWindow>("display", [&](DisplayWindow& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Display Period");
        EXPECT_TRUE(w.findChild<QRadioButton*>("pnew1")->isChecked());
        w.findChild<QRadioButton*>("pnew0")->click();
        EXPECT_EQ(window->session().plots().display_period(), DisplayPeriod::week) << "before OK";
        w.reject();  // Escape does not leave it
        EXPECT_TRUE(w.isVisible());
        checked = true;
        w.findChild<QPushButton*>("dok")->click();
    });
    click("bdisplay");
    ASSERT_TRUE(checked);
    // OK places a week ending at the cursor: 156 - 6 = 150.
    expect_period(150, 156, 156);

    // Unchanged, OK (the default button, so Enter) still places the period to end at the cursor day.
    press(Qt::Key_Left, 3);
    when_shown<DisplayWindow>("display", [](DisplayWindow& w) { QTest::keyClick(&w, Qt::Key_Return); });
    click("bdisplay");
    // Three Left presses from 156 give 153, and Return triggers the default OK, giving 147..153.
    expect_period(147, 153, 153);
}

TEST_F(WeatherPlotsWindow, CompareButtonLoadsAndRemovesKeepingThePeriod) {
    open_plots();
    press(Qt::Key_Left, 2);
    // The fake file dialog answers the Compare button's request with the 2012 file.
    dialogs.paths.push_back(seattle_2012);
    click("boverlay");
    ASSERT_EQ(window->session().compare().has_compare, 1);
    // Loading the compare year leaves the period and the cursor (166 - 2 = 164) where they were.
    expect_period(136, 166, 164);
    for (int i = 4; i < 7; ++i) EXPECT_TRUE(plabel(i)->isVisible()) << "plabel" << i;
    // The compare high readout shows --- for a day with no value.
    EXPECT_EQ(readout(4), window->session().compare().cmp_high[164].empty() ? "---" : window->session().compare().cmp_high[164]);
    // The compare high count covers all 31 days of the month period.
    EXPECT_EQ(window->session().plots().period_figures().compare.high_count, 31);

    // A second click on the same button opens the compare window, where r_compare removes the
    // compare year.
    when_shown<CompareWindow>("compare", [](CompareWindow& w) { w.findChild<QPushButton*>("r_compare")->click(); });
    click("boverlay");
    EXPECT_EQ(window->session().compare().has_compare, 0);
    expect_period(136, 166, 164);
    for (int i = 4; i < 7; ++i) EXPECT_FALSE(plabel(i)->isVisible()) << "plabel" << i;
}

TEST_F(WeatherPlotsWindow, OkLeavesForTheIdleScreen) {
    open_plots();
    // OK leaves the screen: every plot control is hidden and the canvas goes back to white.
    click("plot_done1");
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::idle);
    for (const char* name : {"plot_done0", "plot_done1", "bdisplay", "boverlay"})
        EXPECT_FALSE(control<QPushButton>(name)->isVisible()) << name;
    EXPECT_FALSE(pscroll()->isVisible());
    EXPECT_FALSE(plabel(0)->isVisible());
    EXPECT_EQ(window->canvas().background(), palette(Colour::white));
    EXPECT_EQ(pixel(20, 240), palette(Colour::white));
}

}  // namespace
}  // namespace climora::test

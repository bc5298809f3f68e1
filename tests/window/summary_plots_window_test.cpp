// The monthly summary plots in the window: the command's screen and readout, the cursor walking the
// months and repairing what it crossed, the Compare button, and the Print button of both plot screens.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "plots/plot_scale.h"
#include "qt/image_canvas.h"
#include "tests/support/window_fixture.h"

namespace climora::test {
namespace {

const std::string data_dir = CLIMORA_TEST_DATA;

// Each helper reads or drives the shared window fixture, so a test calls start, through open_plots
// or directly, before any of them.
class SummaryPlotsWindow : public WindowTest {
protected:
    // Starts on the 2013 file on 15 June 2013 and runs the given plots command.
    void open_plots(Command command = Command::summary_plots) {
        start(data_dir + "/seattle-2013.ftw");
        // The command only sets the screen up; settle lets the queued paint and layout finish
        // before a test reads pixels or controls.
        window->do_command(command);
        settle();
    }
    QScrollBar* pscroll() const { return control<QScrollBar>("pscroll"); }
    std::string readout(int i) const {
        // The readout labels are numbered from slabel0; slabel4 shows only once a compare year is
        // loaded.
        return control<QLabel>(("slabel" + std::to_string(i)).c_str())->text().toStdString();
    }
    void press(Qt::Key key, int times = 1) {
        // Keys go to the pscroll bar, which moves the cursor; one settle after all the presses
        // lets the last repaint finish before the test looks.
        for (int i = 0; i < times; ++i) QTest::keyClick(pscroll(), key);
        settle();
    }
    void load_compare() {
        // The queued path answers the open dialog that the boverlay click raises, so seattle-2012
        // becomes the compare year.
        dialogs.paths.push_back(data_dir + "/seattle-2012.ftw");
        click("boverlay");
    }
    Rgb pixel(double x, double y) { return static_cast<ImageCanvas&>(window->canvas()).pixel_at(x, y); }
    // The middle of the current year's high range of a month, where its vertical line runs.
    Rgb high_range_pixel(int month, double shift = 0) {
        const MonthFigures& f =
            window->session().plots().month_figures().of(DataSet::current).months[static_cast<std::size_t>(month)];
        // The sample is taken halfway between the month's highest and lowest high, and y comes
        // from the session's current plot state, so it follows whatever temperature scale is
        // drawn; for highs of 20 and 10 it reads at 15.
        const double middle = (f[Figure::highest_high] + f[Figure::lowest_high]) / 2;
        return pixel(month_x(month) + shift, temp_y(window->session().plots().state(), middle));
    }
    // The printed document's texts.
    std::vector<std::string> printed_texts(std::size_t document) const {
        std::vector<std::string> texts;
        // Only text operations are kept; at throws if the document was never recorded, so a
        // missing printout fails the test instead of reading past the list.
        for (const Op& op : only(printers.drawings.at(document), {Op::Kind::text})) texts.push_back(op.text);
        return texts;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(SummaryPlotsWindow, CommandDrawsTheMonthsWithTheCursorOnThisMonth) {
    open_plots();
    EXPECT_EQ(pscroll()->minimum(), 1);
    EXPECT_EQ(pscroll()->maximum(), 12);
    // Today is 15 June 2013, so the cursor starts at 6; a page step of 1 moves one month per page
    // key.
    EXPECT_EQ(pscroll()->value(), 6);
    EXPECT_EQ(pscroll()->pageStep(), 1);
    EXPECT_EQ(readout(0), "June");
    EXPECT_EQ(readout(1), "34|23|17");  // June 2013's highs: highest, average, lowest
    EXPECT_FALSE(control<QLabel>("slabel4")->isVisible());
    // March lies away from the June cursor, so its line is checked where no cursor was drawn.
    EXPECT_EQ(high_range_pixel(3), palette(Colour::light_blue));
}

TEST_F(SummaryPlotsWindow, CursorWalksTheMonthsAndLeavesNoGlyphCut) {
    open_plots();
    press(Qt::Key_Left, 2);
    EXPECT_EQ(window->session().plots().state().cursor_pos, 4);
    EXPECT_EQ(readout(0), "April");
    EXPECT_EQ(window->session().plots().state().period_first, 2) << "the months are no period to move";
    // June's range line stood under the cursor line that was erased; it is whole again.
    EXPECT_EQ(high_range_pixel(6), palette(Colour::light_blue));
    // From April, five Left presses would reach -1, but the bar stops at its minimum, so the
    // cursor rests on January.
    press(Qt::Key_Left, 5);
    EXPECT_EQ(readout(0), "January");
    EXPECT_EQ(pscroll()->value(), 1);
}

TEST_F(SummaryPlotsWindow, CompareYearStandsBesideTheCurrentOneAndReadsOut) {
    open_plots();
    load_compare();
    ASSERT_TRUE(window->session().plots().month_figures().with_compare);
    EXPECT_TRUE(control<QLabel>("slabel4")->isVisible());
    EXPECT_FALSE(readout(4).empty());
    EXPECT_EQ(high_range_pixel(3, -5), palette(Colour::light_blue)) << "the current year left of the month";
    // The cursor moves from June to July, so June's line must come back whole after the cursor
    // line over it is erased.
    press(Qt::Key_Right);
    EXPECT_EQ(high_range_pixel(6, -5), palette(Colour::light_blue));
}

TEST_F(SummaryPlotsWindow, PrintDrawsTwoPagesOfThePlotsThatAreUp) {
    struct Case {
        const char* what;
        Command command;
        const char* document;
        std::string time_label;
    };
    // Both plot screens print through plot_done0; the weather plots label their time axis with
    // today's date, the summary plots with the first month.
    for (const Case& c : {Case{"summary plots", Command::summary_plots, "Climora summary plots seattle-2013", "January"},
                          Case{"weather plots", Command::weather_plots, "Climora weather plots seattle-2013", "Jun 15, 2013"}}) {
        SCOPED_TRACE(c.what);
        open_plots(c.command);
        load_compare();
        dialogs.answers.push_back(Answer::ok);
        click("plot_done0");
        ASSERT_EQ(printers.drawings.size(), 1u);
        EXPECT_EQ(printers.document_names.back(), c.document);
        // One page break between the drawings gives the two pages.
        EXPECT_EQ(only(printers.drawings[0], {Op::Kind::new_page}).size(), 1u);
        const auto texts = printed_texts(0);
        EXPECT_TRUE(has(texts, c.time_label));
        EXPECT_TRUE(has(texts, "Temperature ("));
        EXPECT_TRUE(has(texts, "Precipitation ("));
        EXPECT_EQ(window->session().shell().screen_mode, screen_of(c.command)) << "the screen stays up";
        // Dropping the window and clearing the recorders lets the next case find its printout
        // again at index 0 and count exactly one.
        window.reset();
        printers.drawings.clear();
        printers.document_names.clear();
        dialogs.messages.clear();
    }
}

TEST_F(SummaryPlotsWindow, CancelPrintsNothingAndAFailingPrinterIsReported) {
    open_plots();
    dialogs.answers.push_back(Answer::cancel);
    click("plot_done0");
    EXPECT_TRUE(printers.document_names.empty());

    printers.fail_output = true;
    dialogs.answers = {Answer::ok, Answer::ok};
    click("plot_done0");
    // Message 0 is the cancelled prompt, message 1 the second prompt, and message 2 the failure
    // report, which takes the second queued OK.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2].text, "The summary plots could not be printed.");
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::summary_plots);
}

}  // namespace
}  // namespace climora::test

// The monthly summary table screen in the window: drawing, printing, leaving; and the monthly
// statistics that the summary plots command computes.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt/image_canvas.h"
#include "window/layout.h"
#include "window/canvas_widget.h"
#include "summary/table_printout.h"
#include "tests/support/window_fixture.h"

namespace climora::test {
namespace {

const std::string data_dir = CLIMORA_TEST_DATA;

// The helpers assume start has run; open_table also opens the summary table screen and settles
// before returning.
class SummaryTableScreen : public WindowTest {
protected:
    void open_table(const std::string& file = data_dir + "/seattle-2013.ftw") {
        start(file);
        window->do_command(Command::summary_table);
        settle();
    }
    Rgb pixel(double x, double y) { return static_cast<ImageCanvas&>(window->canvas()).pixel_at(x, y); }
    // Whether the separators of the side-by-side rows are drawn: light magenta around column 23 of January.
    bool separators_shown() {
        // A 0.5-unit grid from x 172 to 180 and y 86 to 96 gives 17 by 21 samples; a single light
        // magenta one counts as shown.
        for (double x = 172; x <= 180; x += 0.5)
            for (double y = 86; y <= 96; y += 0.5)
                if (pixel(x, y) == palette(Colour::light_magenta)) return true;
        return false;
    }
    // An access key clicks its button the way a mouse would, down and up a moment later.
    void press_alt_d() {
        auto* button = control<QPushButton>("summ_diff");
        // The state is read first and the wait is for any change, so the same helper serves both
        // pressing and releasing the button.
        const bool was = button->isChecked();
        QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isChecked() != was; }, 2000)) << "Alt+D did not toggle Differences";
        settle();
    }
    std::string printed_text(const std::vector<std::string>& lines) {
        std::string text;
        // Every line, the last included, ends in a newline, so the result can be compared whole
        // with a recorded printer document.
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
};

TEST(SummaryTableButtons, StandCentredUnderThePanelWithEvenGaps) {
    const std::array<UnitRect, 4> row{layout::summ_diff, layout::summ_comp, layout::summ_done, layout::summ_print};
    constexpr double panel_left = 40, panel_right = 600;  // columns 6 to 76
    // Each gap runs from the previous button's right edge to the next one's left and must equal
    // the first gap.
    for (std::size_t i = 1; i < row.size(); ++i) {
        EXPECT_EQ(row[i].top, row[0].top);
        EXPECT_EQ(row[i].left - (row[i - 1].left + row[i - 1].width), row[1].left - (row[0].left + row[0].width)) << i;
    }
    // The space left of the first button equals the space right of the last, so the row is centred
    // between the panel's sides.
    EXPECT_EQ(row.front().left - panel_left, panel_right - (row.back().left + row.back().width));
}

TEST_F(SummaryTableScreen, CommandShowsItsButtonsAndPaintDrawsThePanel) {
    open_table();
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::summary_table);
    for (const char* name : {"summ_comp", "summ_print", "summ_done"}) EXPECT_TRUE(control<QPushButton>(name)->isVisible());
    // The panel's face left of the labels, and its shadow right of it.
    EXPECT_EQ(pixel(44, 200), palette(Colour::blue));
    EXPECT_EQ(pixel(604, 200), palette(Colour::grey));

    // Every paint draws it again: a wiped canvas gets the table back when the window is shown anew.
    window->canvas().clear();
    EXPECT_EQ(pixel(44, 200), palette(Colour::white));
    window->hide();
    window->show();
    settle();
    EXPECT_EQ(pixel(44, 200), palette(Colour::blue));
}

TEST_F(SummaryTableScreen, OkAndEscapeReturnToTheIdleScreen) {
    open_table();
    click("summ_done");
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::idle);
    for (const char* name : {"summ_comp", "summ_print", "summ_done"}) EXPECT_FALSE(control<QPushButton>(name)->isVisible());
    EXPECT_EQ(pixel(44, 200), palette(Colour::white));

    window->do_command(Command::summary_table);
    settle();
    // Both events a real key press brings are sent, override first, so Escape is covered whichever
    // of the two the window acts on.
    QKeyEvent escape(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);
    QApplication::sendEvent(window.get(), &press);
    settle();
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::idle);
}

TEST_F(SummaryTableScreen, PrintSendsTheTableLinesAfterThePrompt) {
    open_table();
    // The queued path answers the Compare click's file dialog, so the printout must carry the
    // compare file's line.
    dialogs.paths.push_back(data_dir + "/seattle-2012.ftw");
    click("summ_comp");
    dialogs.answers.push_back(Answer::ok);
    click("summ_print");
    // The prompt is the only message; a successful print adds none.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Make sure printer is on-line and ready.");
    EXPECT_EQ(dialogs.messages[0].title, "Print");
    EXPECT_EQ(dialogs.messages[0].icon, Icon::exclamation);
    EXPECT_EQ(dialogs.messages[0].buttons, Buttons::ok_cancel);
    ASSERT_EQ(printers.documents.size(), 1u);
    // The expected text is built by summary_table_lines from the same year and compare data, so
    // the test follows the table's format instead of fixing it.
    EXPECT_EQ(printers.documents[0], printed_text(summary_table_lines(window->session().year(), window->session().compare())));
    EXPECT_NE(printers.documents[0].find("Compare File: seattle-2012"), std::string::npos);
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::summary_table);
}

TEST_F(SummaryTableScreen, CancelledPromptOrPrintDialogPrintsNothing) {
    open_table();
    dialogs.answers.push_back(Answer::cancel);
    click("summ_print");
    EXPECT_TRUE(printers.document_names.empty());
    // With the print dialog cancelled, the job is named but no text reaches the printer.
    printers.cancel = true;
    dialogs.answers.push_back(Answer::ok);
    click("summ_print");
    EXPECT_EQ(printers.document_names.size(), 1u);
    EXPECT_TRUE(printers.documents.empty());
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::summary_table);
}

TEST_F(SummaryTableScreen, APrinterThatFailsIsReported) {
    open_table();
    printers.fail_output = true;
    // The first OK answers the prompt and the second the failure report at index 1.
    dialogs.answers = {Answer::ok, Answer::ok};
    click("summ_print");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "The monthly summary table could not be printed.");
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::summary_table);
}

TEST_F(SummaryTableScreen, DifferencesToggleFromTheKeyboardShowsItsStateAndPrintsWhatIsShown) {
    open_table();
    auto* differences = control<QPushButton>("summ_diff");
    ASSERT_TRUE(differences->isVisible());
    EXPECT_FALSE(differences->isEnabled()) << "nothing to subtract without a compare year";
    EXPECT_EQ(differences->text(), "&Differences");

    dialogs.paths.push_back(data_dir + "/seattle-2012.ftw");
    click("summ_comp");
    EXPECT_TRUE(differences->isEnabled());
    EXPECT_FALSE(differences->isChecked());
    // With a compare year and Differences up, the two years stand side by side with their
    // separators.
    EXPECT_TRUE(separators_shown());

    // Alt+D presses it, as its access key says.
    window->activateWindow();
    // The access key only reaches the button while the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    press_alt_d();
    EXPECT_TRUE(differences->isChecked());
    EXPECT_FALSE(separators_shown());
    dialogs.answers.push_back(Answer::ok);
    click("summ_print");
    ASSERT_EQ(printers.documents.size(), 1u);
    EXPECT_EQ(printers.documents[0],
              printed_text(summary_table_lines(window->session().year(), window->session().compare(), TableView::differences)));
    EXPECT_NE(printers.documents[0].find("Current minus Compare File: seattle-2012"), std::string::npos);

    // With the focus on it, the space bar lets it up again.
    differences->setFocus();
    QTest::keyClick(differences, Qt::Key_Space);
    settle();
    EXPECT_FALSE(differences->isChecked());
    EXPECT_TRUE(separators_shown());

    // Leaving the screen hides it with the other buttons; the view is kept for the next visit.
    press_alt_d();
    ASSERT_TRUE(differences->isChecked());
    click("summ_done");
    EXPECT_FALSE(differences->isVisible());
    window->do_command(Command::summary_table);
    settle();
    // The screen opens again with Differences still down and the side-by-side separators still
    // hidden.
    EXPECT_TRUE(differences->isChecked());
    EXPECT_FALSE(separators_shown());
}

TEST_F(SummaryTableScreen, RemovingTheCompareYearLetsTheDifferencesGo) {
    open_table();
    dialogs.paths.push_back(data_dir + "/seattle-2012.ftw");
    click("summ_comp");
    click("summ_diff");
    ASSERT_TRUE(control<QPushButton>("summ_diff")->isChecked());
    // The zero timer runs only once the event loop turns inside the next Compare click, so
    // r_compare is pressed on what that click opens.
    QTimer::singleShot(0, window.get(), [this] { control<QPushButton>("r_compare")->click(); });
    click("summ_comp");
    ASSERT_FALSE(window->session().compare().has_compare);
    EXPECT_FALSE(control<QPushButton>("summ_diff")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("summ_diff")->isChecked());

    // The next compare year starts side by side.
    dialogs.paths.push_back(data_dir + "/seattle-2012.ftw");
    click("summ_comp");
    // A compare year loaded after a removal starts with Differences up.
    EXPECT_FALSE(control<QPushButton>("summ_diff")->isChecked());
    EXPECT_TRUE(separators_shown());
}

TEST_F(SummaryTableScreen, SummaryPlotsCommandComputesTheMonthlyStatistics) {
    start(data_dir + "/seattle-2013.ftw");  // today is 15 June 2013
    window->do_command(Command::summary_plots);
    settle();
    const MonthStats& stats = window->session().plots().month_figures();
    EXPECT_EQ(window->session().plots().state().cursor_pos, 6);
    EXPECT_EQ(stats.sets[1].year.highest_high, 33.9);
    // The plots' temperature top is the year's highest high, 33.9 here.
    EXPECT_EQ(window->session().plots().state().plot_temp_max, 33.9);
    EXPECT_EQ(stats.sets[1].months[1][Figure::highest_high], 11.7);
}

}  // namespace
}  // namespace climora::test

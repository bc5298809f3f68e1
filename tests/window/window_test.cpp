// The main window on the offscreen platform: start-up, settings, prompts, file commands and screens.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "files/file_io.h"
#include "files/year_file.h"
#include "qt/image_canvas.h"
#include "window/canvas_widget.h"
#include "window/layout.h"
#include "window/twips.h"
#include "tests/support/window_fixture.h"
#include "tests/support/window_seam.h"
#include "tests/support/status_text.h"

namespace climora {
namespace {

using test::WindowTest;

// Exercises the main window through the test fixture, whose dialog fake hands out queued paths and
// answers and records each message and file request, and whose printer fake records drawings.
// Tests write year and settings files into the fixture's folder, then call start with an optional
// file and today. They drive commands, menu actions, buttons and close, and check captions,
// session state, files on disk and visible controls. The settings file is CRLF lines: four quoted
// recent paths, then the display period number. Tests that loop over cases reset the window at the
// end of each pass so the next start begins afresh.
std::string file_text(const std::string& path) {
    const Result<std::string> text = read_whole_file(path);
    if (!text) ADD_FAILURE() << text.reason();
    return text.value_or("");
}

class Window : public WindowTest {
protected:
    // Writes a year file holding only its year and, if given, the high of day 1, fails the test if
    // writing gives a reason, and returns the path.
    std::string write_year(const std::string& name, int year, const std::string& first_high = "") {
        YearData data;
        data.file_year = year;
        data.day_high[1] = first_high;
        const std::string p = path(name);
        EXPECT_EQ(test::reason_of(write_year_file(p, data)), "");
        return p;
    }
    void write_settings(const std::string& text) {
        // ASSERT inside a void helper stops only this helper; the calling test carries on.
        ASSERT_EQ(test::reason_of(write_file_atomically(settings_path(), text)), "");
    }
    // Entering the edit screen and leaving it counts as a change.
    void make_unsaved() {
        window->do_command(Command::edit);
        settle();
        control<QPushButton>("edit_done1")->click();
        settle();
        // Leaving through edit_done1 clears is_saved even with nothing edited, which is what the
        // prompt tests rely on.
        ASSERT_FALSE(window->session().year().is_saved);
    }
    QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    std::string caption() const { return window->windowTitle().toStdString(); }
};

TEST_F(Window, FirstStartWithoutSettings) {
    // With no settings file and no year file, the window begins a new year for today's year, 2014,
    // with 365 days, the month period, and no recent entries or their separator.
    start("", {3, 9, 2014});
    EXPECT_EQ(caption(), "Climora, Current File: NEW");
    EXPECT_EQ(window->session().year().file_year, 2014);
    EXPECT_EQ(window->session().year().day_count, 365);
    EXPECT_TRUE(window->session().year().is_saved);
    EXPECT_EQ(window->session().plots().display_period(), DisplayPeriod::month);
    EXPECT_EQ(window->session().recent().count, 0);
    EXPECT_FALSE(action("mnuFileBar3")->isVisible());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("mnuFileRecent%1").arg(i))->isVisible());
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::idle);
    EXPECT_EQ(window->session().shell().last_command, Command::save_as);
}

TEST_F(Window, StartWithSettingsFullAndShort) {
    // Four quoted recent paths then the display period, each line ending in CRLF; the two empty
    // paths leave two entries, and 3 selects the year period.
    write_settings("\"/x/a.ftw\"\r\n\"/x/b.ftw\"\r\n\"\"\r\n\"\"\r\n3\r\n");
    start();
    EXPECT_EQ(window->session().plots().display_period(), DisplayPeriod::year);
    EXPECT_EQ(window->session().recent().count, 2);
    EXPECT_TRUE(action("mnuFileBar3")->isVisible());
    // Menu text numbers entries from 1, with an ampersand for the access key.
    EXPECT_EQ(action("mnuFileRecent0")->text().toStdString(), "&1 /x/a.ftw");
    EXPECT_EQ(action("mnuFileRecent1")->text().toStdString(), "&2 /x/b.ftw");
    EXPECT_FALSE(action("mnuFileRecent2")->isVisible());

    window.reset();
    // A settings file cut short after its first path keeps that entry and falls back to the month
    // period.
    write_settings("\"/x/a.ftw\"\r\n");
    start();
    EXPECT_EQ(window->session().plots().display_period(), DisplayPeriod::month);
    EXPECT_EQ(window->session().recent().count, 1);
}

TEST_F(Window, WindowCoversNinetyPercentCentredAndKeepsTheCellGrid) {
    start();
    // The window manager's frame is only known once the window is up: allow for a thin border.
    const QRect frame = window->frameGeometry();
    // Ninety percent of a 1920 x 1080 screen is 1728 x 972, and centring leaves (1920 - 1728) / 2
    // = 96 and (1080 - 972) / 2 = 54.
    EXPECT_NEAR(frame.width(), 1728, 8);
    EXPECT_NEAR(frame.height(), 972, 8);
    EXPECT_NEAR(frame.x(), 96, 8);
    EXPECT_NEAR(frame.y(), 54, 8);
    const CanvasWidget* canvas = window->canvas_widget();
    // The canvas is 639 cells across, so one cell width times 639 spans the widget.
    EXPECT_NEAR(canvas->unit_x() * 639, canvas->width(), 1.0);
    // The 1728 x 972 window is wider than 4:3, so its text is sized for 1296 px = 19440 twips.
    EXPECT_NEAR(window->session().startup().base_font_size, 24.3, 0.05);
}

TEST(BaseFont, WidthRuleUpTo4To3) {
    struct Case {
        const char* rule;
        double width, height, points;
    };
    const Case cases[]{
        {"4:3 screen: a tenth of the width in twips over 80", 576, 432, 10.8},
        {"narrower than 4:3: the width rules", 900, 900, 16.875},
        {"16:9 screen: 4/3 of the height", 1728, 972, 24.3},
    };
    for (const Case& c : cases) EXPECT_NEAR(base_font_points(c.width, c.height, 96), c.points, 1e-9) << c.rule;
}

// Opening b after a puts b first and moves a to second, and the settings file keeps that order on
// exit.
TEST_F(Window, SettingsFileBytesAfterExit) {
    const std::string a = write_year("a.ftw", 2001);
    const std::string b = write_year("b.ftw", 2002);
    write_settings("\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n");
    start(a);
    dialogs.paths = {b};
    window->do_command(Command::open);
    window->do_command(Command::exit);
    EXPECT_TRUE(window->session().has_ended());
    EXPECT_EQ(file_text(settings_path()), "\"" + b + "\"\r\n\"" + a + "\"\r\n\"\"\r\n\"\"\r\n0\r\n");
}

TEST_F(Window, CommandLineFileOpensWithoutPrompt) {
    // The caption shows the file name in capitals without its extension; 2012 is a leap year, so
    // it has 366 days.
    const std::string p = write_year("Seattle.ftw", 2012, "12.8");
    start(p);
    EXPECT_EQ(caption(), "Climora, Current File: SEATTLE");
    EXPECT_EQ(window->session().year().file_year, 2012);
    EXPECT_EQ(window->session().year().day_count, 366);
    EXPECT_EQ(window->session().year().day_high[1], "12.8");
    EXPECT_EQ(window->session().year().file_path, p) << "paths keep their case";
    EXPECT_TRUE(window->session().year().is_saved);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window->session().recent().entries[0], p);
}

TEST_F(Window, CommandLineFileThatCannotBeReadIsDroppedSilently) {
    write_settings("\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n3\r\n");
    // A year line followed by a row of three fields does not read as a year file.
    ASSERT_EQ(test::reason_of(write_file_atomically(path("bad.ftw"), " 2012 \r\n\"1\",\"2\",3\r\n")), "");
    // A command-line file that fails to load brings no message and leaves the new year in place.
    start(path("bad.ftw"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(caption(), "Climora, Current File: NEW");
    EXPECT_EQ(window->session().plots().display_period(), DisplayPeriod::month);
    EXPECT_EQ(window->session().recent().count, 0);
}

TEST_F(Window, DamagedFileGivesRetryCancelAndLeavesTheYearAsItWas) {
    const std::string good = write_year("good.ftw", 2005, "30");
    start(good);
    const std::string bad = path("bad.ftw");
    // This row has four fields and still does not read as a year, so Open reports an error.
    ASSERT_EQ(test::reason_of(write_file_atomically(bad, " 2012 \r\n\"1\",\"2\",3,\"x\"\r\n")), "");
    dialogs.paths = {bad};
    // Retry reads the file again and fails a second time, giving two messages; Cancel then ends
    // Open.
    dialogs.answers = {Answer::retry, Answer::cancel};
    window->do_command(Command::open);
    ASSERT_EQ(dialogs.messages.size(), 2u) << "Retry reads the file again";
    EXPECT_EQ(dialogs.messages[0].title, "File Open Error");
    EXPECT_EQ(dialogs.messages[0].buttons, Buttons::retry_cancel);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::critical);
    EXPECT_EQ(caption(), "Climora, Current File: GOOD");
    EXPECT_EQ(window->session().year().file_year, 2005);
    EXPECT_EQ(window->session().year().day_high[1], "30");
    // Only the good file stays in the recent list.
    EXPECT_EQ(window->session().recent().count, 1);
}

TEST_F(Window, CancelledOpenDialogReadsNothing) {
    start();
    // A nullopt path is how the fake reports a cancelled file dialog.
    dialogs.paths = {std::nullopt};
    window->do_command(Command::open);
    EXPECT_EQ(caption(), "Climora, Current File: NEW");
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.file_requests.size(), 1u);
    EXPECT_EQ(dialogs.file_requests[0].title, "Load Weather File");
    EXPECT_EQ(dialogs.file_requests[0].filter, "Weather Files (*.ftw)");
}

TEST_F(Window, UnsavedChangesPrompts) {
    struct Case {
        const char* rule;
        Command command;
        Answer answer;
        bool saves;     // the year file is written
        bool goes_on;   // the command carries on past the prompt
    };
    const Case cases[]{
        {"New, Yes", Command::new_file, Answer::yes, true, true},
        {"New, No", Command::new_file, Answer::no, false, true},
        {"New, Cancel", Command::new_file, Answer::cancel, false, false},
        {"Open, Yes", Command::open, Answer::yes, true, true},
        {"Open, No", Command::open, Answer::no, false, true},
        {"Open, Cancel", Command::open, Answer::cancel, false, false},
        {"Exit, Yes", Command::exit, Answer::yes, true, true},
        {"Exit, No", Command::exit, Answer::no, false, true},
        {"Exit, Cancel", Command::exit, Answer::cancel, false, false},
    };
    // Indexed by the Command value as an int: slots 1, 2 and 7 serve new_file, open and exit, and
    // these cases use no other slot.
    const char* titles[]{"", "New Weather File", "Open Weather File", "", "", "", "", "Exit Climora"};
    const char* tails[]{"", "start a new file?", "open another file?", "", "", "", "", "exit?"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string mine = write_year("mine.ftw", 2010);
        const std::string other = write_year("other.ftw", 2011);
        start(mine);
        make_unsaved();
        dialogs.messages.clear();
        dialogs.answers = {c.answer};
        // Only an Open that gets past the prompt asks for a file, so only then is a path queued.
        if (c.command == Command::open && c.answer != Answer::cancel) dialogs.paths = {other};
        // With the file gone, only a save can bring it back.
        QFile::remove(QString::fromStdString(mine));
        window->do_command(c.command);
        settle();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, titles[static_cast<int>(c.command)]);
        EXPECT_EQ(dialogs.messages[0].text,
                  std::string("Do you want to save the current file before you ") + tails[static_cast<int>(c.command)]);
        EXPECT_EQ(dialogs.messages[0].buttons, Buttons::yes_no_cancel);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::question);
        // An Open that carries on takes the queued path; one that stops leaves it unused.
        EXPECT_TRUE(dialogs.paths.empty() || !c.goes_on);
        // With the file removed beforehand, it exists again only if Yes wrote it.
        EXPECT_EQ(QFile::exists(QString::fromStdString(mine)), c.saves);
        switch (c.command) {
            case Command::new_file:
                EXPECT_EQ(window->session().shell().screen_mode, c.goes_on ? ScreenMode::new_file : ScreenMode::idle);
                EXPECT_EQ(caption(), c.goes_on ? "Climora, Current File: NEW" : "Climora, Current File: MINE");
                break;
            case Command::open:
                EXPECT_EQ(caption(), c.goes_on ? "Climora, Current File: OTHER" : "Climora, Current File: MINE");
                break;
            case Command::exit: EXPECT_EQ(window->session().has_ended(), c.goes_on); break;
            default: FAIL() << "no check for this command";
        }
        // Each case starts over with newly written files and a new window.
        window.reset();
    }
}

TEST_F(Window, YesSavesTheChangedYearBeforeExit) {
    const std::string mine = write_year("mine.ftw", 2010);
    start(mine);
    make_unsaved();
    dialogs.answers = {Answer::yes};
    window->do_command(Command::exit);
    EXPECT_TRUE(window->session().has_ended());
    EXPECT_TRUE(dialogs.file_requests.empty()) << "a named year is saved without a dialog";
    // The written bytes match the year's own file text.
    EXPECT_EQ(file_text(mine), year_file_text(window->session().year()));
}

TEST_F(Window, YesOnAnUnnamedYearAsksForANameAndCancelStopsTheCommand) {
    start();
    make_unsaved();
    dialogs.answers = {Answer::yes};
    // Yes on the unnamed NEW year asks for a name, and cancelling that dialog stops Exit.
    dialogs.paths = {std::nullopt};
    window->do_command(Command::exit);
    EXPECT_FALSE(window->session().has_ended()) << "no unsaved data is thrown away";
    ASSERT_EQ(dialogs.file_requests.size(), 1u);
    EXPECT_EQ(dialogs.file_requests[0].title, "Save Weather File");
    EXPECT_EQ(dialogs.file_requests[0].preset, "NEW.ftw");
    EXPECT_EQ(dialogs.file_requests[0].default_extension, "ftw");
    EXPECT_TRUE(dialogs.file_requests[0].confirm_overwrite);
}

TEST_F(Window, FailedSaveShowsTheReasonAndStopsNew) {
    const std::string mine = write_year("mine.ftw", 2010);
    start(mine);
    make_unsaved();
    QFile::remove(QString::fromStdString(mine));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(mine)));  // a folder where the file was: writing fails
    // Yes answers the save prompt, and OK answers the error message that follows.
    dialogs.answers = {Answer::yes, Answer::ok};
    window->do_command(Command::new_file);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, "File Save Error");
    // The message carries the system's reason for the failed write.
    EXPECT_NE(dialogs.messages[1].text.find("Is a directory"), std::string::npos) << dialogs.messages[1].text;
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::idle) << "New stopped and the idle screen is back";
    EXPECT_EQ(caption(), "Climora, Current File: MINE");
    // The year stays unsaved because the write failed.
    EXPECT_FALSE(window->session().year().is_saved);
}

TEST_F(Window, SaveAsNamesTheFileAndNewDotFtwStillSavesWithoutDialog) {
    start();
    dialogs.paths = {path("new.ftw")};
    window->do_command(Command::save_as);
    // The year takes the chosen name without its extension, and the caption puts it in capitals.
    EXPECT_EQ(window->session().year().file_name, "new");
    EXPECT_EQ(caption(), "Climora, Current File: NEW");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("new.ftw"))));
    // Only the exact name NEW makes Save ask.
    window->save_from_menu();
    // The one request is the Save As dialog; Save on the lowercase name adds none.
    EXPECT_EQ(dialogs.file_requests.size(), 1u);
}

TEST_F(Window, SavedYearIsReplacedWithoutAnyPrompt) {
    const std::string a = write_year("a.ftw", 2001);
    start(a);
    // A saved year needs no question before New.
    window->do_command(Command::new_file);
    settle();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::new_file);
}

TEST_F(Window, RecentItemOpensThroughOpenWithItsPrompt) {
    const std::string a = write_year("a.ftw", 2001);
    const std::string b = write_year("b.ftw", 2002);
    start(a);
    dialogs.paths = {b};
    window->do_command(Command::open);
    // After b is opened, a becomes the second recent entry.
    ASSERT_EQ(action("mnuFileRecent1")->text().toStdString(), "&2 " + a);
    make_unsaved();
    dialogs.answers = {Answer::no};
    // The recent item goes through Open, so the unsaved year brings the same prompt; No opens a
    // without saving and moves it back to the top.
    action("mnuFileRecent1")->trigger();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(window->session().year().file_year, 2001);
    EXPECT_EQ(window->session().recent().entries[0], a);
}

TEST_F(Window, ClosingWithCancelKeepsTheWindowOpen) {
    start();
    make_unsaved();
    dialogs.answers = {Answer::cancel};
    // close returns false when the close is refused, so Cancel keeps the window and the session
    // running.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->session().has_ended());
    dialogs.answers = {Answer::no};
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(window->session().has_ended());
    // Ending the session writes the settings file.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(settings_path())));
}

TEST_F(Window, WorkingScreensHideMenusAndToolbarAndOkReturns) {
    struct Case {
        Command command;
        const char* ok;
    };
    start();
    // Each working screen is paired with the button that returns to idle; Weather Plots and
    // Summary Plots share plot_done1.
    for (const Case c : {Case{Command::new_file, "new_done"}, Case{Command::edit, "edit_done1"},
                         Case{Command::weather_plots, "plot_done1"}, Case{Command::summary_table, "summ_done"},
                         Case{Command::summary_plots, "plot_done1"}}) {
        SCOPED_TRACE(c.ok);
        window->do_command(c.command);
        settle();
        EXPECT_EQ(window->session().shell().screen_mode, screen_of(c.command));
        EXPECT_FALSE(window->menuBar()->isVisible());
        EXPECT_FALSE(control<QWidget>("Toolbar")->isVisible());
        EXPECT_TRUE(control<QPushButton>(c.ok)->isVisible());
        // The menus' shortcuts are gone with them.
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        // Ctrl+O would ask for a file if Open were still reachable.
        EXPECT_TRUE(dialogs.file_requests.empty());
        control<QPushButton>(c.ok)->click();
        settle();
        EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::idle);
        EXPECT_TRUE(window->menuBar()->isVisible());
        EXPECT_TRUE(control<QWidget>("Toolbar")->isVisible());
        EXPECT_FALSE(control<QPushButton>(c.ok)->isVisible());
    }
}

TEST_F(Window, SummaryPlotsDisableDisplayAndWeatherPlotsEnableIt) {
    start();
    window->do_command(Command::summary_plots);
    settle();
    // Summary plots offer no display period choice, so bdisplay is disabled; Weather Plots enables
    // it again and paints the plot background, and OK returns it to white.
    EXPECT_FALSE(control<QPushButton>("bdisplay")->isEnabled());
    EXPECT_EQ(window->session().plots().kind(), PlotKind::summary);
    control<QPushButton>("plot_done1")->click();
    window->do_command(Command::weather_plots);
    settle();
    EXPECT_TRUE(control<QPushButton>("bdisplay")->isEnabled());
    EXPECT_EQ(window->session().plots().kind(), PlotKind::weather);
    EXPECT_EQ(window->canvas().background(), plot_background);
    control<QPushButton>("plot_done1")->click();
    settle();
    EXPECT_EQ(window->canvas().background(), palette(Colour::white));
}

TEST_F(Window, NewScreenTakesTheYearAndEmptiesItsDays) {
    const std::string p = write_year("y.ftw", 1750, "5");
    start(p);
    window->do_command(Command::new_file);
    settle();
    auto* bar = control<QScrollBar>("nscroll");
    // The bar's lower end is 1800, and the label pads the year with a leading space.
    EXPECT_EQ(bar->value(), 1800) << "a year before the bar's range moves to its nearer end";
    EXPECT_EQ(control<QLabel>("nlabel")->text().toStdString(), " 1800");
    // Moving the bar updates the label at once. OK then starts year 2000, a leap year with 366
    // days, with every day emptied and the year unsaved.
    bar->setValue(2000);
    EXPECT_EQ(control<QLabel>("nlabel")->text().toStdString(), " 2000");
    control<QPushButton>("new_done")->click();
    EXPECT_EQ(window->session().year().file_year, 2000);
    EXPECT_EQ(window->session().year().day_count, 366);
    EXPECT_EQ(window->session().year().day_high[1], "");
    EXPECT_EQ(caption(), "Climora, Current File: NEW");
    EXPECT_FALSE(window->session().year().is_saved);
}

TEST_F(Window, ToolbarButtonsSitAtTheirPlaces) {
    start();
    const Twips twips(*window);
    // Left edges in twips: seven buttons 480 apart from 120, then a gap of 720 before the last;
    // each button is 495 twips square, with its top at 120.
    const double lefts[]{120, 600, 1080, 1560, 2040, 2520, 3000, 3720};
    for (int i = 0; i < 8; ++i) {
        auto* button = control<QToolButton>(("cmdTool" + std::to_string(i)).c_str());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), twips.rect(lefts[i], 120, 495, 495)) << i;
    }
    // The toolbar is 735 twips tall and sits at the window's top.
    EXPECT_EQ(control<QWidget>("Toolbar")->height(), twips.px(735));
    EXPECT_EQ(control<QWidget>("Toolbar")->y(), 0);
}

TEST_F(Window, PrintingCarriesDrawingsToThePrinterAndEndsTheDocument) {
    start();
    dialogs.answers.push_back(Answer::ok);
    (void)test::WindowSeam::session(*window).print_document(
        "Climora drawing",
        [](Printer& printer) {
            printer.set_pen(2, LineStyle::dotted);
            printer.line(100, 200, 300, 200);
            printer.point(50, 60);
            printer.new_page();
            printer.print("page two");
        },
        "The drawing could not be printed.");
    ASSERT_EQ(printers.drawings.size(), 1u);
    // The recorder keeps each call with the pen in force at that point, and adds end_doc after the
    // callback returns.
    EXPECT_EQ(test::to_strings(printers.drawings[0]), (std::vector<std::string>{
                                                          "pen w2 dotted",
                                                          "line 100,200 300,200 w2 dotted",
                                                          "point 50,60 w2 dotted",
                                                          "new_page",
                                                          "text \"page two\" 0,0",
                                                          "end_doc",
                                                      }));
    // The text document marks the page break with a form feed line before the second page's text.
    EXPECT_EQ(printers.documents[0], "\f\npage two\n");
}

// Closing the window while a working screen is up runs Exit, which asks about the unsaved year. Cancel
// keeps the window and the screen as they were: its mode, its controls and its picture (the paint that
// follows draws it whole again), the menus still hidden, and its OK button still leads home.
TEST_F(Window, ACancelledCloseLeavesTheWorkingScreenUsable) {
    start();
    for (const test::WorkingScreen& c : test::working_screens) {
        SCOPED_TRACE(c.ok);
        make_unsaved();
        if (c.command == Command::new_file) dialogs.answers = {Answer::no};  // New asks first
        window->do_command(c.command);
        settle();
        const ShellState before = window->session().shell();
        const PlotKind kind_before = window->session().plots().kind();
        // Copy the picture, then clear the canvas, so that only a repaint after the cancelled
        // close can make the two match again.
        const QImage screen = static_cast<ImageCanvas&>(window->canvas()).image().copy();
        window->canvas().clear();

        dialogs.answers = {Answer::cancel};
        // Close runs Exit, whose prompt takes the queued Cancel, and the refused close returns
        // false.
        EXPECT_FALSE(window->close());
        settle();
        EXPECT_TRUE(dialogs.answers.empty()) << "the unsaved year was asked about";
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->session().has_ended());
        EXPECT_EQ(window->session().shell().screen_mode, before.screen_mode);
        EXPECT_EQ(window->session().shell().last_command, before.last_command);
        EXPECT_EQ(window->session().plots().kind(), kind_before);
        EXPECT_FALSE(window->menuBar()->isVisible());
        EXPECT_TRUE(control<QPushButton>(c.ok)->isVisible());
        EXPECT_TRUE(static_cast<ImageCanvas&>(window->canvas()).image() == screen) << "the screen drawn again";

        // OK still returns to idle, and the year stays unsaved because Cancel saved nothing.
        click(c.ok);
        EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::idle);
        EXPECT_TRUE(window->menuBar()->isVisible());
        EXPECT_FALSE(window->session().year().is_saved);
    }
}

}  // namespace
}  // namespace climora

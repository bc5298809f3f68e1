// The session of a run without any window: each command, key and click is a call whose outcome and the
// state after it are checked, with the prompts answered by a script and the paint recorded.
#include "session/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "files/year_file.h"
#include "entry/edit_geometry.h"
#include "entry/edit_marks.h"
#include "entry/field_entry.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/recording_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_program_windows.h"
#include "tests/support/temp_folder.h"

namespace climora {
namespace {

// The folder of the fixture year files, given when the tests are built.
const std::string data_dir = CLIMORA_TEST_DATA;

// The whole file read in binary, so CR LF and 8-bit bytes compare exactly.
std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test drives a session with no window: the scripted dialogs and windows answer its prompts,
// the recording printers keep what it prints, and the painter and canvas do what the window's
// paint would.
class SessionTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::ScriptedDialogs dialogs;
    test::RecordingPrinterSource printers;
    test::ScriptedProgramWindows windows;
    test::RecordingCanvas canvas;
    ScreenPainter painter;
    std::unique_ptr<Session> session;
    std::string recovery_dir;  // empty: no recovery copies
    std::string help_file;     // empty: none

    // Starts a session as the window does, and draws the first screen. Gives what the start came to.
    Outcome start(const std::string& command_line = "", Date today = {6, 15, 2013}) {
        // The settings file lives in the temporary folder; the help file and the recovery folder
        // come from the fields below, which a test sets before it starts.
        AppFolders folders{folder.path().string(), folder.file("climor35.ini"), help_file, recovery_dir};
        session = std::make_unique<Session>(folders, today, SessionDevices{dialogs, printers, windows});
        // A fresh painter, so nothing a former session's painter gathered reaches the first paint.
        painter = ScreenPainter{};
        // Passed through act, so the painter learns what the start asks to be drawn before the
        // first paint.
        const Outcome started = act(session->start(10, command_line));
        paint();
        return started;
    }
    // What a call asks to be drawn goes to the painter, as the window hands it on.
    Outcome act(Outcome outcome) {
        // The painter gathers what each outcome asks to be redrawn until the next paint draws it.
        painter.take(outcome);
        return outcome;
    }
    // The paint only reads the session.
    void paint() {
        // Drops the former paint's ops, so each paint is checked on its own.
        canvas.forget();
        // Called through a const reference, so painting cannot change the session.
        std::as_const(*session).paint(canvas, painter);
    }
    // A copy of a fixture year in the session's folder, to be changed and saved.
    std::string copy_of(const std::string& fixture) {
        const std::string copy = folder.file(fixture);
        // copy_file throws when the copy already exists, so a loop that copies again must remove
        // the copy first.
        std::filesystem::copy_file(data_dir + "/" + fixture, copy);
        return copy;
    }
    // A value typed on the edit screen, stored by leaving it.
    void make_unsaved() {
        // The edit screen opens the box on the current day's high; leaving it stores the typed 77.
        act(session->command(Command::edit));
        act(session->type_in_edit_box("77"));
        act(session->leave_edit_screen());
        ASSERT_FALSE(session->year().is_saved);
    }
    ScreenMode screen() const { return session->shell().screen_mode; }
    // The field cells drawn on a canvas of the edit screen.
    static int cells_drawn_on(const test::RecordingCanvas& on) {
        // Black boxes between x 116 and 448 are the rows' field cells; the count is how many cells
        // one paint drew.
        const auto drawn = on.boxes();
        return static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [](const test::DrawnBox& b) {
            return b.colour == palette(Colour::black) && b.x1 >= 116 && b.x2 <= 448;
        }));
    }
    int cells_drawn() const { return cells_drawn_on(canvas); }
};

TEST_F(SessionTest, EachWorkingScreenIsEnteredDrawnWholeAndLeftForTheIdleScreen) {
    struct Case {
        // The command that enters the screen, the screen and plot kind it should set, whether it
        // asks for the edit box, and the call that leaves it.
        Command command;
        ScreenMode screen;
        PlotKind plots;
        bool edit_box;
        // A member function pointer, so one loop leaves each screen by its own call.
        Outcome (Session::*leave)();
    };
    const Case cases[] = {
        {Command::new_file, ScreenMode::new_file, PlotKind::none, false, &Session::accept_new_file_year},
        {Command::edit, ScreenMode::edit, PlotKind::none, true, &Session::leave_edit_screen},
        {Command::weather_plots, ScreenMode::weather_plots, PlotKind::weather, false, &Session::leave_plot_screen},
        {Command::summary_table, ScreenMode::summary_table, PlotKind::none, false, &Session::leave_summary_table},
        {Command::summary_plots, ScreenMode::summary_plots, PlotKind::summary, false, &Session::leave_plot_screen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        // A fresh copy of the year for each case, removed again at the case's end.
        start(copy_of("seattle-2013.ftw"));
        const Outcome entered = act(session->command(c.command));
        EXPECT_EQ(entered.happened, Happened::done);
        EXPECT_TRUE(entered.screen);
        EXPECT_TRUE(entered.controls);
        EXPECT_TRUE(entered.redraw.screen) << "a new screen is drawn whole";
        EXPECT_EQ(entered.edit_box, c.edit_box);
        EXPECT_EQ(screen(), c.screen);
        EXPECT_EQ(session->shell().last_command, c.command);
        EXPECT_EQ(session->plots().kind(), c.plots);
        paint();
        EXPECT_FALSE(canvas.ops.empty());

        // Calls the case's leave function on the session.
        const Outcome left = act((session.get()->*c.leave)());
        EXPECT_TRUE(left.screen);
        EXPECT_TRUE(left.redraw.screen);
        EXPECT_EQ(screen(), ScreenMode::idle);
        paint();
        // The idle screen is the empty canvas in white, whatever the plot screens left as background.
        ASSERT_FALSE(canvas.boxes().empty());
        EXPECT_EQ(canvas.background(), palette(Colour::white));
        EXPECT_EQ(canvas.boxes().back().colour, palette(Colour::white));
        // Removed so that the next case's copy_of does not throw.
        std::filesystem::remove(folder.file("seattle-2013.ftw"));
    }
}

TEST_F(SessionTest, EveryUnsavedChangesPromptAnsweredEachWay) {
    struct Case {
        const char* rule;
        Command command;
        bool named;             // the year has a file; else it is NEW and Yes asks for a name
        Answer answer;
        bool name_given;        // Yes on NEW: a name chosen in the save dialog, or Cancel there
        bool goes_ahead;
        bool saved;
    };
    // Yes saves and goes ahead, No goes ahead without saving, and Cancel stops; on a year without
    // a file, Yes opens the save dialog, and cancelling that stops the command as Cancel does.
    const Case cases[] = {
        {"New, Yes: saved, then the new screen", Command::new_file, true, Answer::yes, false, true, true},
        {"New, No: the changes go", Command::new_file, true, Answer::no, false, true, false},
        {"New, Cancel: nothing changes", Command::new_file, true, Answer::cancel, false, false, false},
        {"New, Yes on NEW, the name cancelled: nothing changes", Command::new_file, false, Answer::yes, false, false, false},
        {"Open, Yes: saved, then the dialog", Command::open, true, Answer::yes, false, true, true},
        {"Open, No", Command::open, true, Answer::no, false, true, false},
        {"Open, Cancel", Command::open, true, Answer::cancel, false, false, false},
        {"Exit, Yes: saved and ended", Command::exit, true, Answer::yes, false, true, true},
        {"Exit, Yes on NEW with a name", Command::exit, false, Answer::yes, true, true, true},
        {"Exit, No: ended without saving", Command::exit, true, Answer::no, false, true, false},
        {"Exit, Cancel: the program goes on", Command::exit, true, Answer::cancel, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A year with no file is started from an empty command line.
        const std::string file = c.named ? copy_of("seattle-2013.ftw") : "";
        start(file);
        make_unsaved();
        // The file's bytes before the command, to tell afterwards whether it was written.
        const std::string before = c.named ? file_bytes(file) : "";
        const Command last_before = session->shell().last_command;
        dialogs.answers = {c.answer};
        // The save dialog is scripted, with a name in the folder or Cancel, only when Yes falls on
        // a year with no file.
        if (!c.named && c.answer == Answer::yes) dialogs.paths.push_back(c.name_given ? std::optional(folder.file("named.ftw")) : std::nullopt);
        // Open goes on to its own file dialog, which is scripted to be cancelled.
        if (c.command == Command::open && c.goes_ahead) dialogs.paths.push_back(std::nullopt);  // the open dialog, cancelled
        // Cleared, so the one message counted below is the unsaved-changes prompt.
        dialogs.messages.clear();

        const Outcome outcome = session->command(c.command);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, Icon::question);
        EXPECT_EQ(dialogs.messages[0].buttons, Buttons::yes_no_cancel);
        // A scripted answer left over would mean the session asked fewer questions than the case
        // expects.
        EXPECT_TRUE(dialogs.answers.empty() && dialogs.paths.empty()) << "every scripted answer was asked for";
        // Only an Exit that goes ahead ends the session.
        EXPECT_EQ(outcome.ended(), c.command == Command::exit && c.goes_ahead);
        EXPECT_EQ(session->has_ended(), outcome.ended());
        // A command that stops leaves the idle screen up and the year still unsaved.
        if (!c.goes_ahead) {
            EXPECT_EQ(outcome.happened, Happened::cancelled);
            EXPECT_EQ(screen(), ScreenMode::idle);
            EXPECT_EQ(session->shell().last_command, last_before) << "a command that stops changes nothing";
            EXPECT_FALSE(session->year().is_saved);
        } else if (c.command == Command::new_file) {
            EXPECT_EQ(screen(), ScreenMode::new_file);
        }
        // The file on disk changed exactly when the case expects a save.
        if (c.named) EXPECT_EQ(file_bytes(file) != before, c.saved) << "saved only on Yes";
        if (c.saved) EXPECT_TRUE(std::filesystem::exists(c.named ? file : folder.file("named.ftw")));
        // An Exit that goes ahead writes the settings file.
        if (c.command == Command::exit && c.goes_ahead) EXPECT_TRUE(std::filesystem::exists(folder.file("climor35.ini")));
        // The folder is emptied and made again, so each case starts without the files of the one
        // before.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
    }
}

// A year an older program wrote, its note in that program's 8-bit set, is saved in that set again when
// every text fits it, so the older program still reads it; a new year is written in UTF-8.
TEST_F(SessionTest, AYearIsSavedInTheCharacterSetOfItsFileAndANewYearInUtf8) {
    YearData year;
    year.file_year = 2013;
    // The text of an empty 2013 year, whose first day's line holds an empty note.
    std::string text = year_file_text(year);
    const std::string first_day = "\"\",\"\",0,\"\"\r\n";
    // The first day's note is given 8-bit bytes outside ASCII, as the older program writes them.
    text.replace(text.find(first_day), first_day.size(), "\"\",\"\",0,\"5\xB0 caf\xE9\"\r\n");
    const std::string file = folder.file("legacy.ftw");
    std::ofstream(file, std::ios::binary) << text;
    start(file);
    // In memory the note is held as UTF-8.
    EXPECT_EQ(session->year().day_note[1], "5\xC2\xB0 caf\xC3\xA9");
    (void)session->command(Command::edit);
    (void)session->leave_edit_screen();
    // Entering and leaving the edit screen is enough here to mark the year unsaved.
    ASSERT_FALSE(session->year().is_saved);
    (void)session->save_from_menu();
    EXPECT_TRUE(session->year().is_saved);
    // Written again in the file's own 8-bit set, the bytes match the file that was read.
    EXPECT_EQ(file_bytes(file), text) << "saved byte for byte as it was read";

    (void)session->command(Command::new_file);
    (void)session->accept_new_file_year();
    // A year made by New carries UTF-8 as its encoding.
    EXPECT_EQ(session->year().text_encoding, TextEncoding::utf8);
}

TEST_F(SessionTest, ASaveThatFailsStopsTheCommandThatAskedForIt) {
    start();
    make_unsaved();
    // Yes to the unsaved-changes prompt, then OK to the save error.
    dialogs.answers = {Answer::yes, Answer::ok};
    // A folder that does not exist, so the save cannot write.
    dialogs.paths = {folder.file("no such folder/year.ftw")};
    const Outcome outcome = session->command(Command::exit);
    EXPECT_FALSE(outcome.ended());
    // The failed save stops the Exit, so the session has not ended.
    EXPECT_EQ(outcome.happened, Happened::failed);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, "File Save Error");
    EXPECT_EQ(outcome.reason, dialogs.messages[1].text) << "the reason the user was shown";
    EXPECT_FALSE(session->year().is_saved) << "no unsaved data is thrown away";
}

TEST_F(SessionTest, ACancelledCloseLeavesEveryWorkingScreenAsItWas) {
    // Each working screen in turn, entered with an unsaved year.
    for (const Command command :
         {Command::new_file, Command::edit, Command::weather_plots, Command::summary_table, Command::summary_plots}) {
        SCOPED_TRACE(static_cast<int>(command));
        start(data_dir + "/seattle-2013.ftw");
        make_unsaved();
        // New asks about the unsaved year, and No lets it open its screen.
        if (command == Command::new_file) dialogs.answers = {Answer::no};
        act(session->command(command));
        // The cursor is moved off its start, so a cursor reset by the close would show below.
        if (command == Command::weather_plots) act(session->move_plot_cursor(session->cursor_bar().value - 3));
        // Snapshots taken before the close and compared field by field after it.
        const ShellState shell = session->shell();
        const PlotState plot = session->plots().state();
        const PlotKind kind = session->plots().kind();
        paint();

        // Cancel at the prompt the close raises for the unsaved year.
        dialogs.answers = {Answer::cancel};
        const Outcome outcome = act(session->close_window());
        EXPECT_FALSE(outcome.ended());
        EXPECT_EQ(outcome.happened, Happened::cancelled);
        EXPECT_TRUE(outcome.redraw.screen) << "the screen the prompt covered is drawn again";
        EXPECT_EQ(session->shell().screen_mode, shell.screen_mode);
        EXPECT_EQ(session->shell().last_command, shell.last_command);
        EXPECT_EQ(session->plots().kind(), kind);
        EXPECT_EQ(session->plots().state().cursor_pos, plot.cursor_pos);
        EXPECT_EQ(session->plots().state().period_first, plot.period_first);
        paint();
        EXPECT_FALSE(canvas.ops.empty());
    }
}

TEST_F(SessionTest, EditMovesStoreWhatIsTypedAndAskForTheBoxWhereItWent) {
    // Today is January 10, so the edit box opens on day 10's high.
    start(copy_of("seattle-2013.ftw"), {1, 10, 2013});
    (void)session->command(Command::edit);
    // The box stands at x 168 and shows the stored high.
    EXPECT_EQ(session->edit_box(), (EditBoxPlace{Field::high, 168, session->year().day_high[10]}));

    // One call on the session, with the day, field and box move it should lead to.
    struct Step {
        const char* rule;
        std::function<Outcome(Session&)> call;
        int day;
        Field field;
        bool box_moves;
    };
    // After the scroll to day 40, the Note of row 2 is day 31; a press with the right button is
    // ignored.
    const Step steps[] = {
        {"Tab stores the high and goes to the low", [](Session& s) { return s.edit_key(EditKey::tab); }, 10, Field::low, true},
        {"Down goes to the next day, same field", [](Session& s) { return s.edit_key(EditKey::down); }, 11, Field::low, true},
        {"the bar moved to a day", [](Session& s) { return s.scroll_edit_rows(40); }, 40, Field::low, true},
        {"the bar on the day it shows: nothing", [](Session& s) { return s.scroll_edit_rows(40); }, 40, Field::low, false},
        {"a press on the Note of row 2",
         [](Session& s) { return s.press_on_canvas(MouseButton::left, 300, edit_row_top(2) + 3); }, 31, Field::note,
         true},
        {"a right-button press: nothing",
         [](Session& s) { return s.press_on_canvas(MouseButton::right, 120, edit_row_top(3) + 3); }, 31, Field::note,
         false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.rule);
        // The cell the box is on before the call, to check afterwards that the typed value was
        // stored there.
        const int day = session->edit().edit_day;
        const Field field = session->edit().edit_field;
        (void)session->type_in_edit_box(field == Field::precip ? "1.5" : "7");
        const Outcome outcome = s.call(*session);
        EXPECT_EQ(session->edit().edit_day, s.day);
        EXPECT_EQ(session->edit().edit_field, s.field);
        EXPECT_EQ(outcome.edit_box, s.box_moves);
        if (s.box_moves) {
            EXPECT_TRUE(outcome.redraw.edit_rows);
            // The typed value went into the cell the box left, before the box moved.
            EXPECT_EQ(cell_value(session->year(), field, day).text, "7") << "stored before the move";
            // The box now shows the stored text of its new cell.
            EXPECT_EQ(session->edit_box().text, field_box_text(session->year(), s.field, s.day));
        }
    }
}

TEST_F(SessionTest, AKeyThatMovesNowhereKeepsWhatTheBoxShows) {
    // January 1 is the first day, so Up has nowhere to go.
    start(copy_of("seattle-2013.ftw"), {1, 1, 2013});
    (void)session->command(Command::edit);
    (void)session->type_in_edit_box("12 ");
    const Outcome outcome = session->edit_key(EditKey::up);
    EXPECT_FALSE(outcome.edit_box);
    EXPECT_EQ(session->edit().box_text, "12 ") << "the box keeps its text as typed";
    EXPECT_EQ(session->year().day_high[1], "12") << "stored without its spaces";
}

TEST_F(SessionTest, UndoAndRedoGoToTheCellThatChanged) {
    start(copy_of("seattle-2013.ftw"), {1, 10, 2013});
    (void)session->command(Command::edit);
    // The high before the edit, which undo should bring back.
    const std::string old_high = session->year().day_high[10];
    (void)session->type_in_edit_box("99");
    (void)session->edit_key(EditKey::page_down);
    // Page Down stores 99 and moves 18 days on, from day 10 to day 28.
    ASSERT_EQ(session->edit().edit_day, 28);

    // Undo restores the old high and takes the box back to the cell that changed, although it
    // stood on day 28.
    Outcome outcome = session->edit_history_key(HistoryKey::undo);
    EXPECT_EQ(session->year().day_high[10], old_high);
    EXPECT_EQ(session->edit().edit_day, 10);
    EXPECT_EQ(session->edit().edit_field, Field::high);
    EXPECT_TRUE(outcome.edit_box);
    EXPECT_EQ(session->edit_box().text, old_high);
    // Redo stores 99 again in the same cell.
    outcome = session->edit_history_key(HistoryKey::redo);
    EXPECT_EQ(session->year().day_high[10], "99");
    EXPECT_EQ(session->edit_box().text, "99");
    EXPECT_FALSE(session->edit_history_key(HistoryKey::redo).edit_box) << "nothing more to redo";
}

TEST_F(SessionTest, ChangesMadeBetweenTwoPaintsAreDrawnOnceByTheNext) {
    // The edit screen opens on January 10.
    start(data_dir + "/seattle-2013.ftw", {1, 10, 2013});
    act(session->command(Command::edit));
    paint();
    // Two moves between paints, from day 10 through 11 to 12.
    act(session->edit_key(EditKey::down));
    act(session->edit_key(EditKey::down));
    paint();
    // The cell the box left at the last paint is drawn again; the one it passed over was never covered.
    EXPECT_EQ(cells_drawn(), 1);
    EXPECT_TRUE(canvas.texts_of("Jan 12, 2013").empty()) << "no row drawn again";
    // A paint with nothing gathered draws nothing.
    paint();
    EXPECT_TRUE(canvas.ops.empty()) << "nothing left to draw";

    // Page Down shows a new window of rows.
    act(session->edit_key(EditKey::page_down));
    paint();
    // Nineteen rows of four field cells each.
    EXPECT_EQ(cells_drawn(), 19 * 4) << "a new window draws all its rows";
}

TEST_F(SessionTest, EachCanvasKeepsWhatItShowsWithItsPainter) {
    start(data_dir + "/seattle-2013.ftw", {1, 10, 2013});
    act(session->command(Command::edit));
    paint();
    // A move after the window's paint, not yet drawn there.
    act(session->edit_key(EditKey::down));
    // A second canvas, as a picture of the screen is made: drawn whole from the same session.
    test::RecordingCanvas other;
    ScreenPainter other_painter;
    // window_exposed asks for the whole screen, and only this painter takes it; the window's
    // painter is left as it was.
    other_painter.take(session->window_exposed());
    std::as_const(*session).paint(other, other_painter);
    EXPECT_EQ(cells_drawn_on(other), 19 * 4);
    // The window's canvas still draws only the move, from what it shows itself.
    paint();
    // The window's painter still holds only the move.
    EXPECT_EQ(cells_drawn(), 1);
    EXPECT_TRUE(canvas.texts_of("Jan 11, 2013").empty()) << "no row drawn again";
}

TEST_F(SessionTest, ACursorStepAsksForItsColumnsAndAPushPastAnEndForTheWholePlots) {
    start(data_dir + "/seattle-2013.ftw");
    act(session->command(Command::weather_plots));
    paint();
    // The bar before any step, kept for the range checks below.
    const CursorBar bar = session->cursor_bar();
    // June 15 is day 166 of 2013: 151 days to the end of May plus 15.
    EXPECT_EQ(bar.value, 166);
    EXPECT_EQ(bar.page_step, 5);

    // A step that stays within the period.
    Outcome step = act(session->move_plot_cursor(bar.value - 1));
    EXPECT_TRUE(step.controls);
    EXPECT_TRUE(step.redraw.cursor);
    // Only the cursor's old and new columns and the date strip are drawn again.
    EXPECT_EQ(session->paint_areas(painter).size(), 3u) << "two columns and the date strip";
    EXPECT_EQ(session->readout().texts[0], "Jun 14, 2013");
    paint();
    // Each area is drawn inside its own clip.
    EXPECT_EQ(test::only(canvas.ops, {test::Op::Kind::clip}).size(), 3u);

    EXPECT_FALSE(session->move_plot_cursor(bar.value - 1).redraw.any()) << "the cursor already stands there";
    EXPECT_FALSE(session->move_plot_cursor(bar.maximum + 1).redraw.any()) << "past the bar's range";

    // The bar's minimum lies one step before the period's first day, so the period moves back.
    step = act(session->move_plot_cursor(bar.minimum));
    EXPECT_TRUE(step.redraw.plots);
    // An empty list of areas means the plots are drawn whole.
    EXPECT_TRUE(session->paint_areas(painter).empty()) << "the period moved: the plots are drawn again";
    EXPECT_LT(session->cursor_bar().maximum, bar.maximum) << "the period moved back";
}

TEST_F(SessionTest, TheDisplayWindowTakesEachClickAndPlacesThePeriodAtTheCursor) {
    start(data_dir + "/seattle-2013.ftw");
    (void)session->command(Command::weather_plots);
    (void)session->move_plot_cursor(session->cursor_bar().value - 10);
    // The cursor ten days before the current day.
    const int cursor = session->plots().state().cursor_pos;
    // The display window is clicked on quarter, then on week; the last click counts.
    windows.display_clicks = {DisplayPeriod::quarter, DisplayPeriod::week};
    const Outcome outcome = session->choose_display_period();
    EXPECT_EQ(session->plots().display_period(), DisplayPeriod::week);
    // The week ends on the cursor's day and starts six days before it, seven days in all.
    EXPECT_EQ(session->plots().state().period_last, cursor);
    EXPECT_EQ(session->plots().state().period_first, cursor - 6);
    EXPECT_TRUE(outcome.redraw.screen);
    // The monthly plots are drawn whole when entered.
    EXPECT_TRUE(session->command(Command::summary_plots).redraw.screen);
    EXPECT_FALSE(session->choose_display_period().redraw.any()) << "the monthly plots have no display period";
}

TEST_F(SessionTest, CompareOnTheTableLoadsAskedOrRemoves) {
    start(data_dir + "/seattle-2013.ftw");
    (void)session->command(Command::summary_table);
    // The dialog is scripted to choose the 2012 year.
    dialogs.paths = {data_dir + "/seattle-2012.ftw"};
    Outcome outcome = session->change_table_compare();
    EXPECT_TRUE(session->compare().has_compare);
    EXPECT_EQ(outcome.happened, Happened::opened);
    EXPECT_TRUE(outcome.caption && outcome.redraw.screen);
    EXPECT_NE(session->caption().find("Compare File: seattle-2012"), std::string::npos);
    EXPECT_TRUE(windows.remove_offered.empty()) << "without a compare year the dialog comes at once";

    (void)session->choose_table_view(true);
    EXPECT_EQ(session->table_view(), TableView::differences);
    // With a compare year loaded, Change first offers to remove it; Cancel is chosen there.
    windows.compare_choices = {CompareChoice::cancel};
    outcome = session->change_table_compare();
    EXPECT_EQ(outcome.happened, Happened::cancelled);
    EXPECT_FALSE(outcome.redraw.any()) << "Cancel changes nothing";
    // One offer was made, with removal offered.
    EXPECT_EQ(windows.remove_offered, std::vector<bool>{true});

    // Remove drops the compare year.
    windows.compare_choices = {CompareChoice::remove};
    (void)session->change_table_compare();
    EXPECT_FALSE(session->compare().has_compare);
    EXPECT_EQ(session->table_view(), TableView::side_by_side) << "nothing left to subtract";
    // The caption names only the current file, in capitals.
    EXPECT_EQ(session->caption(), "Climora, Current File: SEATTLE-2013");
}

TEST_F(SessionTest, PrintingAsksForThePrinterAndShowsTheBusyPointerWhileItPrints) {
    // January 5, so the box opens on day 5's high.
    start(data_dir + "/seattle-2013.ftw", {1, 5, 2013});
    (void)session->command(Command::edit);
    (void)session->type_in_edit_box("31");
    // OK to the print prompt.
    dialogs.answers = {Answer::ok};
    const Outcome outcome = session->print_weather_log();
    EXPECT_EQ(outcome.happened, Happened::printed);
    EXPECT_TRUE(outcome.edit_box_focus);
    EXPECT_FALSE(outcome.edit_box) << "the box keeps what it shows";
    ASSERT_EQ(printers.documents.size(), 1u);
    // The typed 31 appears in the log although the box was never left.
    EXPECT_NE(printers.documents[0].find("Jan  5, 2013    31"), std::string::npos) << "what was typed is printed";
    // Every busy pointer shown was taken down again, and at least one was shown.
    EXPECT_EQ(windows.busy_depth, 0);
    EXPECT_GT(windows.busy_times, 0);

    // Cancel at the print prompt.
    dialogs.answers = {Answer::cancel};
    EXPECT_EQ(session->print_weather_log().happened, Happened::cancelled);
    // Still the one document from the first print.
    EXPECT_EQ(printers.document_names.size(), 1u) << "Cancel at the prompt prints nothing";
}

TEST_F(SessionTest, OpeningSaysWhatItCameToWithTheReasonOfAFailure) {
    const std::string damaged = folder.file("damaged.ftw");
    // A file that is no year file.
    std::ofstream(damaged, std::ios::binary) << "not a year\r\n";
    struct Case {
        const char* rule;
        std::optional<std::string> chosen;
        Happened happened;
    };
    // Each open is answered by the scripted path and, where an error is shown, by Cancel.
    const Case cases[] = {
        {"a year read", data_dir + "/seattle-2013.ftw", Happened::opened},
        {"the dialog cancelled", std::nullopt, Happened::cancelled},
        {"a file that is no year, Cancel at the error", damaged, Happened::failed},
    };
    // One session for every case; the year opened in the first case stays in memory through the
    // others.
    start();
    for (const Case& c : cases) {
        dialogs.paths = {c.chosen};
        dialogs.answers = {Answer::cancel};
        dialogs.messages.clear();
        const Outcome outcome = session->command(Command::open);
        EXPECT_EQ(outcome.happened, c.happened) << c.rule;
        // Only the failed open shows a message.
        if (c.happened != Happened::failed) continue;
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.rule;
        EXPECT_EQ(dialogs.messages[0].title, "File Open Error");
        EXPECT_EQ(outcome.reason, dialogs.messages[0].text) << c.rule;
        EXPECT_EQ(session->year().file_name, "seattle-2013") << "the year in memory stays";
    }
    // A file named at start that cannot be read is dropped without a word; the outcome still says why.
    dialogs.messages.clear();
    // Started on the damaged file, the session shows no message.
    const Outcome at_start = start(damaged);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(at_start.happened, Happened::failed);
    // The reason names the file that could not be read.
    EXPECT_NE(at_start.reason.find(damaged), std::string::npos) << at_start.reason;
}

TEST_F(SessionTest, HelpAndAboutGoThroughTheSession) {
    // The help page's path; the scripted windows decide whether it can be read.
    help_file = folder.file("climora-help.html");
    start();
    EXPECT_EQ(session->show_help().happened, Happened::done);
    // Help opens that one page and shows no message.
    EXPECT_EQ(windows.help_pages, std::vector<std::string>{help_file});
    EXPECT_TRUE(dialogs.messages.empty());

    // From here the page cannot be read.
    windows.help_readable = false;
    dialogs.answers = {Answer::ok};
    const Outcome missing = session->show_help();
    EXPECT_EQ(missing.happened, Happened::failed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Climora Help");
    EXPECT_EQ(dialogs.messages[0].icon, Icon::exclamation);
    EXPECT_NE(dialogs.messages[0].text.find(help_file), std::string::npos) << "says where the page should be";
    EXPECT_EQ(missing.reason, dialogs.messages[0].text);

    // The About window's web button: quietly when the browser takes the address, else the error.
    dialogs.messages.clear();
    // The About window is scripted for one press of its web button.
    windows.about_visits = 1;
    EXPECT_EQ(session->show_about().happened, Happened::done);
    // The address goes to the browser and no message is shown.
    EXPECT_EQ(windows.addresses_opened, std::vector<std::string>{"https://www.orvanta.example/"});
    EXPECT_TRUE(dialogs.messages.empty());
    // From here the browser refuses the address.
    windows.browser_works = false;
    dialogs.answers = {Answer::ok};
    (void)session->show_about();
    // Two About windows shown in all.
    EXPECT_EQ(windows.abouts_shown, 2);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "An error has occurred trying to go on-line. Try connecting to the internet in your usual manner and "
              "connect to:\n\nhttps://www.orvanta.example/");
    EXPECT_EQ(dialogs.messages[0].title, "On-Line Access Error");
    EXPECT_EQ(dialogs.messages[0].icon, Icon::critical);
    EXPECT_EQ(dialogs.messages[0].buttons, Buttons::ok);
}

TEST_F(SessionTest, ARecentFileThatHasGoneIsSaidToHaveGoneAndLeavesTheList) {
    // Two copies of fixture years; the second is opened and later deleted.
    const std::string kept = copy_of("seattle-2012.ftw"), gone = copy_of("seattle-2013.ftw");
    start(kept);
    dialogs.paths = {gone};
    (void)session->command(Command::open);
    // The opened file goes on top of the list, its canonical path in slot 0.
    ASSERT_EQ(session->recent().count, 2);
    ASSERT_EQ(session->recent().entries[0], std::filesystem::canonical(gone).string());
    // Gone from disk while still listed.
    std::filesystem::remove(gone);
    // The year is unsaved, yet opening from the list shows only the error, with no question about
    // the year in memory first.
    make_unsaved();
    // OK to the error.
    dialogs.answers = {Answer::ok};
    const Outcome outcome = session->open_recent(0);
    // The outcome flags that the recent-files list changed.
    EXPECT_TRUE(outcome.recent_files);
    ASSERT_EQ(dialogs.messages.size(), 1u) << "no question about the year in memory first";
    EXPECT_EQ(outcome.happened, Happened::failed);
    EXPECT_EQ(outcome.reason, dialogs.messages[0].text);
    EXPECT_NE(dialogs.messages[0].text.find("is no longer there"), std::string::npos);
    // The gone file left the list, and the kept one closes up into slot 0.
    EXPECT_EQ(session->recent().count, 1);
    EXPECT_EQ(session->recent().entries[0], std::filesystem::canonical(kept).string());
}

// After a crash (kill -9), a value typed but not yet stored (its box never left) comes back: the copy the
// timer writes holds it, and restoring stores it.
TEST_F(SessionTest, WhatIsTypedInABoxSurvivesACrashInTheRecoveryCopy) {
    // The recovery copies go in a folder inside the temporary one.
    recovery_dir = folder.file("state");
    const std::string file = copy_of("seattle-2013.ftw");
    start(file, {1, 10, 2013});
    (void)session->command(Command::edit);
    (void)session->type_in_edit_box("55");
    // The copy is kept because something changed, and flushed so it is on disk before the session
    // goes.
    session->keep_recovery_copy_if_changed();
    session->recovery().flush();
    EXPECT_NE(session->year().day_high[10], "55") << "nothing was stored: the box was never left";
    session.reset();  // the program ends without a word

    // The restart asks about the recovery copy, and Restore is chosen.
    dialogs.answers = {Answer::restore};
    start(file, {1, 10, 2013});
    EXPECT_EQ(session->year().day_high[10], "55");
    // Restored values count as unsaved.
    EXPECT_FALSE(session->year().is_saved);
}

// A year with a spike on 10 January (a high of 95 between 40 and 42) and a high below its low on the
// 20th, in a folder of its own.
std::string doubtful_year(const test::TempFolder& folder) {
    YearData year;
    year.file_year = 2013;
    // Odd days get a high of 40 and even days 42, every low 30.
    for (int d = 1; d <= 365; ++d) {
        year.day_high[static_cast<std::size_t>(d)] = d % 2 ? "40" : "42";
        year.day_low[static_cast<std::size_t>(d)] = "30";
    }
    // Day 10 is even, so its neighbours, days 9 and 11, are both 40.
    year.day_high[10] = "95";
    // A high of 25 under the low of 30.
    year.day_high[20] = "25";
    const std::string path = folder.file("doubtful.ftw");
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    EXPECT_TRUE(write_year_file(path, year));
    return path;
}

// The values drawn in the warning colour in the rows' cells, and the texts of the finding line (drawn
// in red under the rows).
std::vector<std::string> marked_values(const test::RecordingCanvas& canvas) {
    std::vector<std::string> found;
    // Texts in the warning colour, from the rows' top edge down and between High's left edge and
    // Note's right edge.
    for (const test::DrawnText& t : canvas.texts())
        if (t.colour == palette(doubtful_value_colour) && t.y >= edit_rows_top && t.x >= column_of(Field::high).left &&
            t.x < column_of(Field::note).right)
            found.push_back(t.text);
    // Sorted, so the order of drawing does not matter.
    std::sort(found.begin(), found.end());
    return found;
}
std::vector<std::string> finding_line_texts(const test::RecordingCanvas& canvas) {
    std::vector<std::string> found;
    for (const test::DrawnText& t : canvas.texts())
        if (t.colour == palette(Colour::red) && t.y > 330) found.push_back(t.text);
    return found;
}

TEST_F(SessionTest, DoubtfulValuesAreMarkedWhereTheyAreTypedAndTheDaysFindingIsSaid) {
    start(doubtful_year(folder), {1, 10, 2013});
    // One finding for day 10's spike and one for day 20.
    ASSERT_EQ(session->findings().size(), 2u);
    act(session->command(Command::edit));
    paint();
    EXPECT_EQ(marked_values(canvas), (std::vector<std::string>{"95"}))
        << "the 20th lies outside the window; only the spike's value is marked";
    // The 40 and 40 are the highs of days 9 and 11.
    EXPECT_EQ(finding_line_texts(canvas),
              (std::vector<std::string>{"The high 95 is more than 20 above both neighbouring days (40 and 40)."}));

    // Mended, the mark and the line go; mistyped again one day on, both come back for that day.
    act(session->type_in_edit_box("41"));
    // 41 mends the spike, only one above days 9 and 11; Down stores it and moves to day 11.
    act(session->edit_key(EditKey::down));
    paint();
    EXPECT_TRUE(marked_values(canvas).empty());
    EXPECT_TRUE(finding_line_texts(canvas).empty()) << "day 11 has no finding";
    // Only day 20's finding is left.
    EXPECT_EQ(session->findings().size(), 1u);
    // A high of 4 is below its low and a spike: both values marked, one sentence and how many more.
    act(session->type_in_edit_box("4"));
    // Up stores the 4 and goes to day 10; Down comes back, so the line shows day 11's finding.
    act(session->edit_key(EditKey::up));
    act(session->edit_key(EditKey::down));
    paint();
    // Both values of the high-below-low finding, the high 4 and the low 30, are marked.
    EXPECT_EQ(marked_values(canvas), (std::vector<std::string>{"30", "4"}));
    // The first finding is said in full, followed by a count of the others for that day.
    EXPECT_EQ(finding_line_texts(canvas), (std::vector<std::string>{"The high 4 is below the low 30. (and 1 more)"}));
    EXPECT_EQ(session->findings().front().day, 11);
    EXPECT_EQ(session->year().day_high[11], "4") << "the check never changes a value";
}

TEST_F(SessionTest, TheListOfDoubtfulValuesTakesTheUserToTheDayAndValue) {
    // Today is June 15, so the list is opened from the idle screen.
    start(doubtful_year(folder), {6, 15, 2013});
    // The list is answered with entry 1, day 20.
    windows.finding_choices = {1};
    const Outcome outcome = session->check_year_list();
    ASSERT_EQ(windows.findings_shown.size(), 1u);
    // Each finding is prefixed with its date, in day order.
    EXPECT_EQ(windows.findings_shown[0],
              (std::vector<std::string>{"Jan 10, 2013  The high 95 is more than 20 above both neighbouring days (40 and 40).",
                                        "Jan 20, 2013  The high 25 is below the low 30."}));
    // Choosing a finding opens the edit screen with the box on its value.
    EXPECT_TRUE(outcome.screen && outcome.edit_box);
    EXPECT_EQ(screen(), ScreenMode::edit);
    EXPECT_EQ(session->edit().edit_day, 20);
    EXPECT_EQ(session->edit().edit_field, Field::high);

    // From the edit screen it moves there; closing the list changes nothing.
    windows.finding_choices = {0, std::nullopt};
    (void)session->check_year_list();
    // Entry 0 moves the box to day 10; the next call's closed list leaves it there.
    EXPECT_EQ(session->edit().edit_day, 10);
    EXPECT_FALSE(session->check_year_list().edit_box);
    EXPECT_EQ(session->edit().edit_day, 10);
}

TEST_F(SessionTest, AYearWithoutDoubtsSaysSoAndTheSpikeSizeIsASetting) {
    // Four empty slots, period 1, and a sixth line of 60 that is read as the spike size.
    std::ofstream(folder.file("climor35.ini"), std::ios::binary) << "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1\r\n60\r\n";
    const std::string path = doubtful_year(folder);
    start(path);
    EXPECT_EQ(session->spike(), 60);
    ASSERT_EQ(session->findings().size(), 1u) << "a rise of 53 is no spike of 60";
    // Only day 20's high below its low is left.
    EXPECT_EQ(session->findings()[0].day, 20);

    // A fresh session on a year in which the check finds nothing.
    start(data_dir + "/seattle-2013.ftw");
    // OK to the message.
    dialogs.answers = {Answer::ok};
    (void)session->check_year_list();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "No doubtful values");
    EXPECT_TRUE(windows.findings_shown.empty());
    (void)session->command(Command::exit);
    EXPECT_NE(file_bytes(folder.file("climor35.ini")).find("\r\n1\r\n60\r\n"), std::string::npos) << "kept at exit";
}

TEST_F(SessionTest, CopiesThatCannotBeWrittenAreSaidOnceARun) {
    recovery_dir = folder.file("state");
    // A file at the folder's path, so no copy can be written there.
    std::ofstream(recovery_dir) << "a file where the folder should be";
    // OK to the warning shown at start.
    dialogs.answers = {Answer::ok};
    start();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Recovery Copies");
    // The message names the folder.
    EXPECT_NE(dialogs.messages[0].text.find(recovery_dir), std::string::npos) << dialogs.messages[0].text;
    make_unsaved();
    // Two copies tried, and neither warns again.
    session->keep_recovery_copy_if_changed();
    session->keep_recovery_copy_if_changed();
    EXPECT_EQ(dialogs.messages.size(), 1u) << "said once, then tried quietly";
}

}  // namespace
}  // namespace climora

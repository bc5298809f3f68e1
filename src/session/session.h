#pragma once
// One run of the program without its window. The session owns everything a run holds: the year and its
// file, the compare year, the screen and command state, the edit state and its undo history, the plot
// session, the summary table's view, the tips, the recent files and the recovery copies. Every command,
// key and click of the window is one call here, which returns what it came to and what changed (an
// Outcome); the window applies it to its controls and hands its redraw to the painter beside its canvas,
// and its paint calls paint(), which reads the session and draws what the painter holds pending. A
// command that needs an answer asks through the dialogs before it changes anything.
#include <optional>
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "files/recovery_keeper.h"
#include "data/weather_year.h"
#include "data/year_check.h"
#include "entry/edit_history.h"
#include "entry/edit_navigation.h"
#include "entry/edit_screen.h"
#include "entry/edit_state.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/printer_source.h"
#include "plots/plot_session.h"
#include "session/outcome.h"
#include "session/program_windows.h"
#include "session/recent_files.h"
#include "session/screen_painter.h"
#include "session/session_state.h"
#include "session/tool_tips.h"
#include "summary/summary_table.h"

namespace climora {

// The devices a session asks for answers, printers and the program's own small windows.
struct SessionDevices {
    Dialogs& dialogs;
    PrinterSource& printers;
    ProgramWindows& windows;
};

// The plot screens' cursor bar: its range, one step past either end of the period, its value, the
// cursor, and its large change.
struct CursorBar {
    int minimum = 0, maximum = 0, value = 0, page_step = 5;
    friend bool operator==(const CursorBar&, const CursorBar&) = default;
};

enum class HistoryKey { undo, redo };

class Session {
public:
    // Reads the settings file and makes an empty year of today's year, as start-up does before the window
    // is laid out.
    Session(AppFolders folders, Date today, SessionDevices devices);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The rest of start-up, once the window knows its font size: the file named on the command line is
    // read (a file that cannot be read is dropped without a word), or, without one, copies of unsaved
    // changes left by a crash are offered.
    Outcome start(double base_font_size, const std::string& command_line);

    // do_command: the eight commands.
    Outcome command(Command n);
    // The menu entries that do not pass through do_command.
    Outcome save_from_menu();
    Outcome open_recent(int index);
    // The window is being closed: Exit, from whatever screen is up, storing what is being typed first.
    // ended() tells whether it went ahead; a cancelled Exit changes nothing.
    Outcome close_window();

    // The new-file year screen: the year bar moved; OK.
    Outcome step_new_file_year(int year);
    Outcome accept_new_file_year();

    // The edit screen. The box's text as the user types it; a navigation key; undo or redo; the edit bar
    // moved to a day; a press on the canvas; Print and OK, which store what is being typed first.
    Outcome type_in_edit_box(std::string text);
    Outcome edit_key(EditKey key);
    Outcome edit_history_key(HistoryKey key);
    Outcome scroll_edit_rows(int day);
    Outcome press_on_canvas(MouseButton button, double x, double y);
    Outcome print_weather_log();
    Outcome leave_edit_screen();

    // The plot screens: the cursor bar moved; Display; Compare; Print; OK.
    Outcome move_plot_cursor(int position);
    Outcome choose_display_period();
    Outcome change_plot_compare();
    Outcome print_plots();
    Outcome leave_plot_screen();

    // The summary table: Differences pressed or released; Compare; Print; OK.
    Outcome choose_table_view(bool differences);
    Outcome change_table_compare();
    Outcome print_summary_table();
    Outcome leave_summary_table();

    // View > Check Year, from the idle screen or the edit screen: the list of the year's doubtful values;
    // the one the user takes opens the edit screen (or moves it) at that day and value.
    Outcome check_year_list();

    // Help > Contents and the help button: the help window at its contents, or a message that says where
    // the help page should be.
    Outcome show_help();
    // Help > About: the About window, whose web button hands the maker's address to the browser.
    Outcome show_about();

    // The toolbar tips: the mouse over a button, over anything else, and the one-second timer.
    TipStep tip_mouse_on_button(ToolButton button);
    TipStep tip_mouse_off_buttons();
    TipStep tip_timer_fired();

    // Asks for the printer, then runs a printout onto it as one document; failure is the message shown
    // when the printer could not take it.
    Outcome print_document(const std::string& document_name, const PrintRoutine& printout,
                           const std::string& failure);

    // The recovery copies: the timer's tick hands the year to the keeper when it holds changes at stake;
    // a quit signal or the desktop session's save request writes the copy at once (a signal first stores
    // what is being typed, as the program ends next).
    void keep_recovery_copy_if_changed();
    void keep_recovery_copy_now(bool program_ends);
    RecoveryKeeper& recovery() { return recovery_; }

    // Painting. The window was shown or uncovered: the screen is drawn whole at the next paint.
    Outcome window_exposed() const;
    // Draws on the canvas what the painter holds pending, from the session's state, which it only reads:
    // the whole screen, or only the cells, rows, calendar, plots or cursor columns that changed against
    // what the painter records as drawn. The painter then records what the canvas shows.
    void paint(Canvas& canvas, ScreenPainter& painter) const;
    // The parts of the canvas the painter's pending paint changes; none when any part may change.
    std::vector<CanvasRect> paint_areas(const ScreenPainter& painter) const;

    // What the window shows.
    const WeatherYear& year() const { return year_; }
    const CompareYear& compare() const { return compare_; }
    const ShellState& shell() const { return shell_; }
    const StartupValues& startup() const { return startup_; }
    const RecentFiles& recent() const { return recent_; }
    const ToolTipState& tips() const { return tips_; }
    const EditState& edit() const { return edit_; }
    const PlotSession& plots() const { return plots_; }
    // The quality check's findings of the year, in day order, kept up to date as values are stored.
    const std::vector<Finding>& findings() const { return findings_; }
    double spike() const { return spike_; }
    TableView table_view() const { return table_view_; }
    const AppFolders& folders() const { return folders_; }
    bool has_ended() const { return ended_; }
    std::string caption() const;
    EditBoxPlace edit_box() const { return edit_box_place(edit_); }
    CursorBar cursor_bar() const;
    Readout readout() const;

private:
    // Commands (session_commands.cpp).
    void begin_command(Command n);
    Outcome command_new();
    Outcome command_open(std::optional<std::string> preset);
    Outcome command_edit();
    Outcome command_weather_plots();
    Outcome command_summary_table();
    Outcome command_exit();
    Outcome command_summary_plots();
    Outcome enter_screen(Command n);
    Outcome return_to_idle();
    Answer ask_save(const std::string& tail, const std::string& title);
    bool ask_printer();
    // Asks about unsaved changes and saves on Yes. Done when the command may go on; cancelled or failed
    // when it must stop: Cancel, or a Yes whose save did not complete, so no unsaved data is thrown away.
    [[nodiscard]] Outcome settle_unsaved(const std::string& tail, const std::string& title);
    // Saved, cancelled (the name was not given) or failed, with the reason the user was shown.
    [[nodiscard]] Outcome save_file(bool ask_name);
    // Opened (read, or restored from its recovery copy) or failed with the reason; the reason is shown to
    // the user when report_errors.
    [[nodiscard]] Outcome read_weather_file(const std::string& chosen, bool report_errors);
    // A year read whole, or restored, replaces the one in memory; the compare year is dropped.
    void take_year(const YearData& data, const std::string& name, const std::string& path);
    void add_recent(const std::string& path);
    void write_settings();

    // The edit screen (session_edit.cpp). Storing the box gives the cells to draw again.
    [[nodiscard]] Redraw store_edit_box();
    Outcome show_edit_day(int day);
    // The quality check (session_check.cpp): the whole year, or a changed day and its neighbours, whose
    // cells are drawn again where their marks changed.
    void check_whole_year();
    [[nodiscard]] Redraw check_around(int day);

    // The compare year (session_compare.cpp).
    [[nodiscard]] Outcome load_compare();
    void remove_compare();
    // What the user wants of the compare year: the compare window's choice, or a new file straight away
    // while there is none.
    [[nodiscard]] CompareChoice ask_compare_choice();
    // The choice carried out: done, opened, cancelled by the user, or failed to read the file.
    [[nodiscard]] Outcome change_compare(CompareChoice choice);

    // Help and About (session_help.cpp): About's web button.
    void visit_web_site();

    // Recovery copies (session_recovery.cpp).
    CopyHeader recovery_header() const;
    // Tells the user, once a run, that copies cannot be written: the typing is then not protected.
    void report_recovery_failure();
    // The year with what the edit box shows stored, as the recovery copy keeps it.
    const YearData& year_as_typed();
    bool offer_recovery(const std::string& file_path, bool all_files);
    void restore_copy(FoundCopy&& found);

    // Painting (session_paint.cpp).
    void paint_screen(Canvas& canvas, ScreenPainter& painter) const;
    void paint_edit_changes(Canvas& canvas, EditDrawn& drawn, Redraw& pending) const;
    Outcome paint_whole_screen() const;

    AppFolders folders_;
    SessionDevices devices_;
    StartupValues startup_;
    ShellState shell_;
    RecentFiles recent_;
    ToolTipState tips_;
    WeatherYear year_;
    CompareYear compare_;
    EditState edit_;
    // Every stored change of a cell since the year was made or opened; kept across visits of the screen.
    EditHistory edit_history_;
    PlotSession plots_;
    TableView table_view_ = TableView::side_by_side;
    std::vector<Finding> findings_;
    double spike_ = default_spike;
    RecoveryKeeper recovery_;
    // The year's file as it was when the changes in memory began: read, saved or restored.
    FileFingerprint recovery_basis_;
    YearData typed_year_;  // the last year_as_typed() that differed from the year
    bool ended_ = false;
};

}  // namespace climora

#pragma once
// frmWeather, the one main window. It owns all state of the run (the weather year, the compare year,
// the screen and command state, the start-up values, the recent files) and wires the menus, the toolbar
// and the working screens' controls to the routines of each subsystem.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "data/weather_year.h"
#include "entry/edit_history.h"
#include "entry/edit_state.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/printer_source.h"
#include "plots/plot_session.h"
#include "shell/compare_window.h"
#include "shell/form_state.h"
#include "shell/frm_about.h"
#include "shell/recent_files.h"
#include "shell/tool_tips.h"
#include "summary/month_stats.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace climora {

class Canvas;
class CanvasWidget;
class DisplayWindow;
class EditBoxes;
class HelpWindow;

// What the window is started with. Tests fill it with a temporary folder, a fixed day and a fixed screen.
struct StartOptions {
    AppFolders folders;
    std::string command_line;  // a path to open at start; empty for none
    Date today;
    QSize screen_size;  // the screen the window sizes itself to; empty for the primary screen
};

enum class SaveOutcome { saved, cancelled, failed };

class frmWeather final : public QMainWindow {
    Q_OBJECT
public:
    // Runs start-up. Dialogs and printers default to the real ones; tests pass scripted ones.
    explicit frmWeather(StartOptions options, Dialogs* dialogs = nullptr, PrinterSource* printers = nullptr);
    ~frmWeather() override;

    void do_command(Command n);
    void restore_menus();
    Answer ask_save(const std::string& tail, const std::string& title);
    bool ask_printer();
    // Asks for the printer, then runs a printout onto it as one document; failure is the message shown
    // when the printer could not take it.
    void print_document(const std::string& document_name, const PrintRoutine& printout, const std::string& failure);
    SaveOutcome save_file(bool ask_name);
    // The Click events of the menu entries that do not pass through do_command.
    void save_from_menu();
    void open_recent_file(int index);
    void show_help();
    void show_about();

    // Runs paint_screen now if one is pending (tests and benchmarks call this instead of waiting for the
    // event loop).
    void flush_paint();

    // State, for the screens' routines and for tests.
    const WeatherYear& year() const { return year_; }
    const CompareYear& compare() const { return compare_; }
    const ShellState& shell() const { return shell_; }
    const StartupValues& startup() const { return startup_; }
    const RecentFiles& recent() const { return recent_; }
    bool has_ended() const { return ended_; }
    Canvas& canvas();
    CanvasWidget* canvas_widget() const { return canvas_widget_; }

    // Toolbar tips, help and About (frm_weather_tips.cpp, help_about.cpp).
    // The tip timer (Timer1) fired.
    void step_tool_tips();
    const ToolTipState& tips() const { return tips_; }
    void set_url_opener(UrlOpener opener) { open_url_ = std::move(opener); }

    // The edit screen (frm_weather_edit.cpp).
    const EditState& edit() const { return edit_; }

    // Compare year and monthly statistics (frm_weather_compare.cpp, frm_weather_summary.cpp).
    // Asks for a compare file and takes it whole; false when the dialog was cancelled or the file could
    // not be read, which leaves the compare year, the caption and the figures as they were.
    bool load_compare();
    void remove_compare();
    // The compare window, modally; Remove is offered while a compare year is loaded.
    CompareChoice show_compare_window();

    // The plot screens (frm_weather_plots.cpp): which plots are up, where they stand and their figures.
    const PlotSession& plots() const { return plots_; }
    const MonthStats& summary_stats() const { return plots_.month_figures(); }
    // The shown period, the cursor, the value ranges and the scales of whichever plot screen is up.
    const PlotState& plot() const { return plots_.state(); }
    const PeriodStats& period_figures() const { return plots_.period_figures(); }
    // The whole plot screen: the frame, then the plots.
    void draw_plot_screen();

    // The Print button of both plot screens (frm_weather_plot_print.cpp): the two pages of the plots that
    // are up, on the scales they were drawn with; the screen stays as it is.
    void print_plots();

signals:
    // Exit has written the settings: the program ends.
    void program_ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Start-up.
    QMargins frame_margins();
    void size_window(QSize screen);
    void build_menus();
    void build_toolbar();
    void build_controls();
    void place_controls();
    void give_controls_their_fonts();
    void read_settings();
    void write_settings();

    // Commands.
    void command_new();
    void command_open();
    void command_edit();
    void command_weather_plots();
    void command_summary_table();
    void command_exit();
    void command_summary_plots();
    void show_plot_controls(bool display_applies, int page_step);
    // Asks about unsaved changes and saves on Yes. False when the command must stop: Cancel, or a Yes
    // whose save did not complete, so no unsaved data is thrown away.
    bool settle_unsaved(const std::string& tail, const std::string& title);
    bool read_weather_file(const std::string& chosen, bool report_errors);
    void add_recent(const std::string& path);
    void rebuild_recent_menu();
    void update_caption();
    void hide_menus_and_toolbar();
    void set_menus_enabled(bool on);

    // Painting.
    // Draws the screen that is up (the window's paint event).
    void paint_screen();
    void request_paint();
    void hide_control(QWidget* control);
    void clear_canvas();

    // The working screens' OK buttons and the new-file year bar.
    // nscroll changed, new_done clicked; the edit and plot screens' button pairs (index 0 Print, 1 OK);
    // summ_done clicked.
    void step_new_file_year(int value);
    void accept_new_file_year();
    void print_or_leave_edit(int index);
    void print_or_leave_plots(int index);
    void leave_summary_table();

    // Toolbar tips, help and About.
    void wire_tool_tips();
    void apply_tip_step(const TipStep& step);
    ToolTipState tips_;
    HelpWindow* help_window_ = nullptr;
    UrlOpener open_url_ = open_in_browser;

    // The edit screen and its printed log (frm_weather_edit.cpp).
    void wire_edit_screen();
    void paint_edit_screen_now();
    // Closing the window runs Exit from the edit screen: what is being typed is stored, so Yes saves it.
    void store_typing_before_exit();
    // Redraws the rows on the canvas and stores the visible box's text into the year, through the
    // edit screen's routines.
    void redraw_edit_rows();
    void store_edit_box();
    bool edit_box_key_down(QKeyEvent* event);
    bool edit_box_typed_key(QLineEdit* box, QKeyEvent* event);
    // Undo and redo of stored cells (frm_weather_undo.cpp).
    bool edit_box_undo_keys(QKeyEvent* event);
    void go_to_cell(int day, int field);
    void scroll_edit_rows(int value);
    void click_edit_canvas(int button, bool shift, double x, double y);
    void print_weather_log();
    EditState edit_;
    std::unique_ptr<EditBoxes> edit_boxes_;
    // Every stored change of a cell since the year was made or opened; kept across visits of the screen.
    EditHistory edit_history_;

    // The compare window and the summary table (frm_weather_compare.cpp, frm_weather_summary.cpp).
    CompareWindow& compare_window();
    void close_compare_window();
    void connect_summary_controls();
    void paint_summary_table();
    // summ_comp (Compare) and summ_print (Print) clicked.
    void change_table_compare();
    void print_summary_table();
    CompareWindow* compare_window_ = nullptr;

    // The plot screens (frm_weather_plots.cpp).
    void connect_plot_controls();
    bool on_summary_plots() const;
    // Both bands and the statistics values, under the frame that stands.
    void draw_plots();
    // Sets the cursor bar and the readout after a drawing, and shows the canvas.
    void show_plots(const PlotsDrawn& drawn);
    void set_cursor_range(const CursorRange& range);
    void show_readout(const Readout& readout);
    // pscroll changed; bdisplay (Display) and boverlay (Compare) clicked.
    void move_plot_cursor(int value);
    void choose_display_period();
    void change_plot_compare();
    PlotSession plots_;
    // Set while a drawing sets the cursor bar's range and value, so that its change is ignored.
    bool pscroll_frozen_ = false;
    DisplayWindow* display_window_ = nullptr;

    StartOptions options_;
    std::unique_ptr<Dialogs> own_dialogs_;
    Dialogs* dialogs_;
    std::unique_ptr<PrinterSource> own_printers_;
    PrinterSource* printers_;

    WeatherYear year_;
    CompareYear compare_;
    ShellState shell_;
    StartupValues startup_;
    RecentFiles recent_;
    bool ended_ = false;
    bool paint_pending_ = false;
    bool controls_have_fonts_ = false;

    CanvasWidget* canvas_widget_ = nullptr;

    // Menus and toolbar.
    QMenu* mnuFile = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    std::array<QAction*, 4> mnuFileRecent{};
    QAction* mnuFileBar3 = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuViewEdit = nullptr;
    QAction* mnuViewPlots = nullptr;
    QAction* mnuViewSPlots = nullptr;
    QAction* mnuViewSummary = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QWidget* Toolbar = nullptr;
    std::array<QToolButton*, 8> cmdTool{};
    QLabel* lblTip = nullptr;
    QTimer* Timer1 = nullptr;

    // The working screens' controls, all hidden at start.
    QLabel* nlabel = nullptr;
    QScrollBar* nscroll = nullptr;
    QPushButton* new_done = nullptr;
    std::array<QPushButton*, 2> edit_done{};
    QScrollBar* edit_scroll = nullptr;
    std::array<QLineEdit*, 4> edit_text{};
    std::array<QPushButton*, 2> plot_done{};
    QPushButton* bdisplay = nullptr;
    QPushButton* boverlay = nullptr;
    QScrollBar* pscroll = nullptr;
    std::array<QLabel*, 7> plabel{};
    std::array<QLabel*, 7> slabel{};
    QPushButton* summ_comp = nullptr;
    QPushButton* summ_print = nullptr;
    QPushButton* summ_done = nullptr;

};

}  // namespace climora

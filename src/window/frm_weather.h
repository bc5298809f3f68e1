#pragma once
// frmWeather, the one main window: a thin view over the session of the run. Each event handler turns its
// event into one call on the session and applies the outcome to the controls; the canvas is drawn only in
// the paint path, which asks the session to draw what the painter beside the canvas holds pending. The
// window holds its widgets, the session, the painter and the devices the session draws on and asks
// through, and nothing else.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/printer_source.h"
#include "session/session.h"
#include "window/frm_about.h"
#include "window/window_controls.h"

class QAction;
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
class QtProgramWindows;
class ReaderStartWatch;
namespace test {
struct WindowSeam;
}

// What the window is started with. Tests fill it with a temporary folder, a fixed day and a fixed screen.
struct StartOptions {
    AppFolders folders;
    std::string command_line;  // a path to open at start; empty for none
    Date today;
    QSize screen_size;  // the screen the window sizes itself to; empty for the primary screen
};

class frmWeather final : public QMainWindow {
    Q_OBJECT
public:
    // Runs start-up. Dialogs and printers default to the real ones; tests pass scripted ones.
    explicit frmWeather(StartOptions options, Dialogs* dialogs = nullptr, PrinterSource* printers = nullptr);
    ~frmWeather() override;

    // The menu entries and toolbar buttons, as their Click events run them.
    void do_command(Command n);
    void save_from_menu();
    void open_recent_file(int index);
    // View > Check Year, from the menu or from the edit screen.
    void check_year();
    void show_help();
    void show_about();
    // Tests make the browser fail.
    void set_url_opener(UrlOpener opener);
    // The desktop session ends or a quit signal came: the recovery copy is written at once (a signal
    // first stores what is being typed, as the program ends next).
    void keep_recovery_copy_now(bool program_ends) { session_.keep_recovery_copy_now(program_ends); }

    // What the window shows, to read; the window acts on it only through its controls.
    const Session& session() const { return session_; }
    Canvas& canvas();
    CanvasWidget* canvas_widget() const { return canvas_widget_; }
    // Runs the paint now if one is due (tests and benchmarks call this instead of waiting for the event loop).
    void flush_paint();

signals:
    // Exit has written the settings: the program ends.
    void program_ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Start-up (frm_weather_layout.cpp).
    QMargins frame_margins();
    double size_window(QSize screen);
    void build_menus();
    void build_toolbar();
    void build_controls();
    void place_controls();
    void give_controls_their_fonts();

    // Applying what a session call changed (frm_weather.cpp).
    void apply(const Outcome& outcome);
    void show_screen_controls();
    void show_controls_values();
    void rebuild_recent_menu();
    void set_menus_enabled(bool on);
    void request_paint(const std::vector<CanvasRect>& areas);

    // The screens' controls wired to the session (frm_weather_edit.cpp, frm_weather_plots.cpp,
    // frm_weather_tips.cpp).
    void wire_new_file_screen();
    void wire_edit_screen();
    void show_edit_box();
    void wire_plot_controls();
    void show_plot_values();
    void wire_summary_controls();
    void wire_tool_tips();
    void apply_tip_step(const TipStep& step);
    void wire_recovery_timer();

    // What a screen reader finds (frm_weather_reading.cpp): the canvas's reading, the controls in the
    // order of their screens, their names, and the names that follow the session (the edit box's field
    // and day, the plot bar's readout).
    void wire_screen_reader();
    void name_controls();
    std::vector<QWidget*> controls_in_screen_order() const;
    std::vector<QWidget*> showing_controls() const;
    void name_moving_controls();
    void announce_focus_kept(QWidget* control);

    // The devices: dialogs, printers and the program's own small windows; the session asks through them.
    std::unique_ptr<Dialogs> own_dialogs_;
    Dialogs* dialogs_;
    std::unique_ptr<PrinterSource> own_printers_;
    PrinterSource* printers_;
    std::unique_ptr<QtProgramWindows> program_windows_;

    Session session_;

    CanvasWidget* canvas_widget_ = nullptr;
    // What the canvas shows and what must still be drawn there.
    ScreenPainter painter_;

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
    QAction* mnuViewCheck = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QWidget* Toolbar = nullptr;
    std::array<QToolButton*, 8> cmdTool{};
    QLabel* lblTip = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* recovery_timer = nullptr;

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
    QPushButton* summ_diff = nullptr;
    QPushButton* summ_comp = nullptr;
    QPushButton* summ_print = nullptr;
    QPushButton* summ_done = nullptr;

    // Tells the window when a screen reader starts listening (frm_weather_reading.cpp).
    std::unique_ptr<ReaderStartWatch> reader_start_;

    // Tests act on the session where no control reaches (tests/support/window_seam.h).
    friend struct test::WindowSeam;
};

}  // namespace climora

// The main window: start-up, and applying what each session call changed to the menus, the toolbar, the
// working screens' controls and the canvas.
#include "window/frm_weather.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include "data/number_text.h"
#include "qt/dialog_printer_source.h"
#include "qt/qt_dialogs.h"
#include "session/recent_files.h"
#include "window/canvas_widget.h"
#include "window/qt_program_windows.h"
#include "window/toolbar_icons.h"

namespace climora {
namespace {

// How often the recovery timer compares the year with the copy last written. With the write that
// follows, a stored change reaches the disk within two seconds.
constexpr int recovery_tick_ms = 1000;

}  // namespace

frmWeather::frmWeather(StartOptions options, Dialogs* dialogs, PrinterSource* printers)
    : own_dialogs_(dialogs ? nullptr : std::make_unique<QtDialogs>(this)),
      dialogs_(dialogs ? dialogs : own_dialogs_.get()),
      own_printers_(printers ? nullptr : std::make_unique<DialogPrinterSource>(this)),
      printers_(printers ? printers : own_printers_.get()),
      program_windows_(std::make_unique<QtProgramWindows>(this)),
      session_(options.folders, options.today, {*dialogs_, *printers_, *program_windows_}) {
    setObjectName(QStringLiteral("frmWeather"));
    // A fixed border with a minimise button and no maximise button: the canvas is laid out once.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(program_icon());
    // Before the canvas exists, so that its accessible object is always the one that reads the screen.
    QAccessible::installFactory(canvas_accessible_factory);
    build_menus();

    canvas_widget_ = new CanvasWidget(this);
    canvas_widget_->setObjectName(QStringLiteral("canvas"));
    setCentralWidget(canvas_widget_);
    build_toolbar();
    build_controls();
    const double base_font_size =
        size_window(options.screen_size.isEmpty() ? QGuiApplication::primaryScreen()->size() : options.screen_size);
    place_controls();
    canvas_widget_->before_paint = [this] { session_.paint(canvas(), painter_); };
    wire_tool_tips();
    wire_new_file_screen();
    wire_edit_screen();
    wire_plot_controls();
    wire_summary_controls();
    wire_screen_reader();

    apply(session_.start(base_font_size, options.command_line));
    wire_recovery_timer();
}

frmWeather::~frmWeather() = default;

Canvas& frmWeather::canvas() { return canvas_widget_->canvas(); }

void frmWeather::do_command(Command n) {
    // Every command hides the tip.
    lblTip->hide();
    apply(session_.command(n));
}

void frmWeather::save_from_menu() {
    lblTip->hide();
    apply(session_.save_from_menu());
}

void frmWeather::check_year() {
    lblTip->hide();
    apply(session_.check_year_list());
}

void frmWeather::open_recent_file(int index) {
    lblTip->hide();
    apply(session_.open_recent(index));
}

void frmWeather::apply(const Outcome& outcome) {
    if (outcome.ended()) {
        hide();
        emit program_ended();
        return;
    }
    if (outcome.caption) setWindowTitle(qs(session_.caption()));
    if (outcome.recent_files) rebuild_recent_menu();
    if (outcome.screen) show_screen_controls();
    if (outcome.screen || outcome.controls) show_controls_values();
    if (outcome.edit_box) show_edit_box();
    if (outcome.edit_box_focus && session_.shell().screen_mode == ScreenMode::edit)
        edit_text[field_index(session_.edit().edit_field)]->setFocus();
    if (outcome.redraw.any()) {
        painter_.take(outcome);
        request_paint(session_.paint_areas(painter_));
    }
    canvas_widget_->content_changed();
}

void frmWeather::show_screen_controls() {
    const ScreenMode mode = session_.shell().screen_mode;
    const bool idle = mode == ScreenMode::idle;
    const bool plots = mode == ScreenMode::weather_plots || mode == ScreenMode::summary_plots;
    if (!idle) give_controls_their_fonts();
    // The tips serve the toolbar, which only the idle screen shows.
    Timer1->stop();
    // What the screen does not use goes first, so that the focus never lands on a control about to hide.
    const std::vector<std::pair<std::vector<QWidget*>, bool>> screens{
        {{nlabel, nscroll, new_done}, mode == ScreenMode::new_file},
        {{edit_done[0], edit_done[1], edit_scroll}, mode == ScreenMode::edit},
        {{plot_done[0], plot_done[1], bdisplay, boverlay, pscroll}, plots},
        {{summ_diff, summ_comp, summ_print, summ_done}, mode == ScreenMode::summary_table},
    };
    for (const auto& [controls, shown] : screens)
        if (!shown)
            for (QWidget* w : controls) w->hide();
    if (mode != ScreenMode::edit)
        for (QLineEdit* box : edit_text) box->hide();
    if (!plots)
        for (std::size_t i = 0; i < plabel.size(); ++i) {
            plabel[i]->hide();
            slabel[i]->hide();
        }
    for (const auto& [controls, shown] : screens)
        if (shown)
            for (QWidget* w : controls) w->show();

    Toolbar->setVisible(idle);
    set_menus_enabled(idle);
    // A working screen takes the keyboard at its first control, so that its keys work at once and a
    // screen reader says where the user now is. The edit screen's box takes it when it is placed.
    if (plots) pscroll->setFocus();
    if (mode == ScreenMode::new_file) nscroll->setFocus();
    if (mode == ScreenMode::summary_table) (session_.compare().has_compare ? summ_diff : summ_comp)->setFocus();
}

void frmWeather::show_controls_values() {
    const Session& s = session_;
    switch (s.shell().screen_mode) {
        case ScreenMode::new_file: {
            const QSignalBlocker quiet(nscroll);
            nscroll->setValue(s.year().file_year);
            nlabel->setText(qs(number_text(s.year().file_year)));
            break;
        }
        case ScreenMode::edit: {
            const QSignalBlocker quiet(edit_scroll);
            edit_scroll->setMaximum(s.year().day_count);
            edit_scroll->setValue(s.edit().edit_day);
            break;
        }
        case ScreenMode::weather_plots:
        case ScreenMode::summary_plots: show_plot_values(); break;
        case ScreenMode::summary_table: {
            // Usable and pressed only with a compare year.
            summ_diff->setEnabled(s.compare().has_compare);
            const QSignalBlocker quiet(summ_diff);
            summ_diff->setChecked(s.table_view() == TableView::differences);
            break;
        }
        default: break;
    }
}

void frmWeather::rebuild_recent_menu() {
    const RecentFiles& recent = session_.recent();
    for (int i = 0; i < 4; ++i) {
        const bool used = i < recent.count;
        if (used) mnuFileRecent[i]->setText(qs(recent_caption(i, recent.entries[static_cast<std::size_t>(i)])));
        mnuFileRecent[i]->setVisible(used);
    }
    mnuFileBar3->setVisible(recent.count > 0);
}

void frmWeather::set_menus_enabled(bool on) {
    // A hidden menu takes its shortcuts with it: Ctrl+O and the rest do nothing on a working screen.
    for (QMenu* menu : {mnuFile, mnuView, mnuHelp}) {
        menu->menuAction()->setVisible(on);
        menu->setEnabled(on);
        for (QAction* action : menu->actions()) action->setEnabled(on);
    }
    menuBar()->setVisible(on);
}

void frmWeather::request_paint(const std::vector<CanvasRect>& areas) {
    // The paint event asks the session to draw first; Qt joins the requests made before it comes.
    if (areas.empty()) {
        canvas_widget_->update();
        return;
    }
    for (const CanvasRect& area : areas) canvas_widget_->update(canvas_widget_->to_pixels(area));
}

void frmWeather::flush_paint() {
    session_.paint(canvas(), painter_);
    canvas_widget_->update();
}

void frmWeather::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    apply(session_.window_exposed());
}

void frmWeather::closeEvent(QCloseEvent* event) {
    // Closing runs Exit, which asks before it changes anything: a cancelled Exit leaves the screen that
    // was up as it was.
    const Outcome outcome = session_.close_window();
    if (!outcome.ended()) {
        event->ignore();
        apply(outcome);
        return;
    }
    if (isVisible()) apply(outcome);
    event->accept();
}

void frmWeather::wire_new_file_screen() {
    connect(nscroll, &QScrollBar::valueChanged, this, [this](int year) { apply(session_.step_new_file_year(year)); });
    connect(new_done, &QPushButton::clicked, this, [this] { apply(session_.accept_new_file_year()); });
}

void frmWeather::wire_recovery_timer() {
    if (session_.recovery().folder().empty()) return;
    // A poll rather than a call from every place that changes the year: the typing path stays as it is,
    // and a tick costs one formatting of the year, which an unchanged year does not write.
    recovery_timer = new QTimer(this);
    recovery_timer->setObjectName(QStringLiteral("recovery_timer"));
    connect(recovery_timer, &QTimer::timeout, this, [this] { session_.keep_recovery_copy_if_changed(); });
    recovery_timer->start(recovery_tick_ms);
}

}  // namespace climora

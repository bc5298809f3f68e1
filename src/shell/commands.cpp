// do_command and the prompts, file commands and screen entries it runs.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "data/file_names.h"
#include "data/number_text.h"
#include "data/year_file.h"
#include "shell/busy_pointer.h"
#include "shell/canvas_widget.h"
#include "shell/frm_weather.h"

namespace climora {
namespace {

const FileRequest open_weather_request{"Load Weather File", "Weather Files (*.ftw)", "*.ftw", "", false, false};

}  // namespace

void frmWeather::do_command(Command n) {
    plots_.close();
    shell_.last_command = n;
    shell_.screen_mode = screen_of(n);
    lblTip->hide();

    const bool opens_screen = n == Command::new_file || n == Command::edit || n == Command::weather_plots ||
                              n == Command::summary_table || n == Command::summary_plots;
    if (opens_screen) {
        give_controls_their_fonts();
        shell_.redraw_mode = false;
        hide_menus_and_toolbar();
        Timer1->stop();
    }

    switch (n) {
        case Command::new_file: command_new(); break;
        case Command::open: command_open(); break;
        // The save tells the user of a failure itself; nothing follows it here.
        case Command::save_as: (void)save_file(true); break;
        case Command::edit: command_edit(); break;
        case Command::weather_plots: command_weather_plots(); break;
        case Command::summary_table: command_summary_table(); break;
        case Command::exit: command_exit(); break;
        case Command::summary_plots: command_summary_plots(); break;
    }
    // Hiding the menus changed the client area: the window is repainted and the new screen drawn.
    if (opens_screen && shell_.screen_mode != ScreenMode::idle) request_paint();
}

void frmWeather::hide_menus_and_toolbar() {
    Toolbar->hide();
    set_menus_enabled(false);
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

void frmWeather::restore_menus() {
    shell_.screen_mode = ScreenMode::idle;
    Timer1->stop();
    Toolbar->show();
    set_menus_enabled(true);
    shell_.redraw_mode = true;
}

Answer frmWeather::ask_save(const std::string& tail, const std::string& title) {
    return dialogs_->message("Do you want to save the current file before you " + tail, title, Icon::question,
                             Buttons::yes_no_cancel);
}

bool frmWeather::ask_printer() {
    return dialogs_->message("Make sure printer is on-line and ready.", "Print", Icon::exclamation,
                             Buttons::ok_cancel) == Answer::ok;
}

void frmWeather::print_document(const std::string& document_name, const PrintRoutine& printout,
                                const std::string& failure) {
    if (!ask_printer()) return;
    std::unique_ptr<Printer> printer = printers_->choose_printer(document_name);
    if (!printer) return;  // the print dialog was cancelled
    bool printed = false;
    {
        BusyPointer busy;
        printout(*printer);
        printer->end_doc();
        printed = printer->ok();
    }
    if (!printed) dialogs_->message(failure, "Print", Icon::exclamation, Buttons::ok);
}

SaveOutcome frmWeather::save_file(bool ask_name) {
    shell_.screen_mode = ScreenMode::idle;
    if (ask_name || year_.file_name == new_file_name) {
        const FileRequest request{"Save Weather File", "Weather Files (*.ftw)", year_.file_name + ".ftw", "ftw", true,
                                  true};
        const std::optional<std::string> chosen = dialogs_->save_file(request);
        if (!chosen) return SaveOutcome::cancelled;  // a cancelled dialog writes nothing
        year_.file_path = *chosen;
        year_.file_name = name_for_saving(*chosen);
        update_caption();
    }
    Status saved = Done{};
    {
        BusyPointer busy;
        year_.set_year(year_.file_year);
        saved = write_year_file(year_.file_path, year_);
    }
    if (!saved) {
        dialogs_->message("The weather file could not be saved.\n\n" + saved.reason(), "File Save Error",
                          Icon::critical, Buttons::ok);
        return SaveOutcome::failed;
    }
    add_recent(year_.file_path);
    year_.is_saved = true;
    recovery_basis_ = file_fingerprint(year_.file_path);
    recovery_.remove();
    return SaveOutcome::saved;
}

void frmWeather::take_year(const YearData& data, const std::string& name, const std::string& path) {
    year_.take_data(data);
    edit_history_.clear();
    year_.file_name = name;
    year_.file_path = path;
    compare_.has_compare = false;
    update_caption();
    if (!path.empty()) add_recent(year_.file_path);
}

bool frmWeather::read_weather_file(const std::string& chosen, bool report_errors) {
    const NamedPath named = name_for_reading(chosen);
    // Changes to this year that a crash or kill left unsaved come first; restored, they stand in for the file.
    if (offer_recovery(named.path, false)) return true;
    for (;;) {
        Result<YearData> result = Failure{};
        {
            BusyPointer busy;
            result = read_year_file(named.path);
        }
        if (result) {
            // The whole file was read: only now does it replace the year in memory.
            take_year(*result, named.name, named.path);
            year_.is_saved = true;
            recovery_basis_ = file_fingerprint(named.path);
            return true;
        }
        if (!report_errors) return false;
        const std::string& reason = result.reason();
        if (dialogs_->message(reason, "File Open Error", Icon::critical, Buttons::retry_cancel) != Answer::retry)
            return false;
    }
}

bool frmWeather::settle_unsaved(const std::string& tail, const std::string& title) {
    shell_.save_answer = SaveAnswer::not_asked;
    if (year_.is_saved) return true;
    switch (ask_save(tail, title)) {
        case Answer::yes:
            shell_.save_answer = SaveAnswer::yes;
            return save_file(false) == SaveOutcome::saved;
        case Answer::no:
            shell_.save_answer = SaveAnswer::no;
            recovery_.remove();  // the user let the changes go
            return true;
        default: shell_.save_answer = SaveAnswer::cancel; return false;
    }
}

void frmWeather::command_new() {
    if (!settle_unsaved("start a new file?", "New Weather File")) {
        restore_menus();
        return;
    }
    year_.is_saved = false;
    year_.file_name = new_file_name;
    edit_history_.clear();
    shell_.screen_mode = ScreenMode::new_file;
    update_caption();
    // The year bar holds 1800-2200; a year read from a file may lie outside, and moves to the nearer end.
    year_.file_year = std::clamp(year_.file_year, nscroll->minimum(), nscroll->maximum());
    {
        const QSignalBlocker quiet(nscroll);
        nscroll->setValue(year_.file_year);
    }
    step_new_file_year(year_.file_year);
    nlabel->show();
    nscroll->show();
    new_done->show();
}

void frmWeather::command_open() {
    shell_.screen_mode = ScreenMode::idle;
    if (!settle_unsaved("open another file?", "Open Weather File")) {
        shell_.open_preset = false;
        return;
    }
    std::optional<std::string> path;
    if (shell_.open_preset) path = shell_.preset_path;
    else path = dialogs_->open_file(open_weather_request);
    shell_.open_preset = false;
    if (!path) return;  // a cancelled dialog reads nothing
    // A file that cannot be read has been reported; the year stays as it was.
    (void)read_weather_file(*path, true);
}

void frmWeather::show_plot_controls(bool display_applies, int page_step) {
    for (QWidget* w : std::initializer_list<QWidget*>{plot_done[0], plot_done[1], bdisplay, boverlay}) w->show();
    bdisplay->setEnabled(display_applies);
    pscroll->setPageStep(page_step);
    pscroll->show();
    pscroll->setFocus();
}

void frmWeather::command_weather_plots() {
    canvas().set_background(plot_background);
    {
        BusyPointer busy;
        // Without a cursor day the opening cannot be refused.
        (void)plots_.open_weather(year_, compare_, startup_.today);
    }
    show_plot_controls(true, 5);
}

void frmWeather::command_summary_table() {
    show_table_view();
    summ_diff->show();
    summ_done->show();
    summ_print->show();
    summ_comp->show();
}

void frmWeather::command_exit() {
    shell_.screen_mode = ScreenMode::idle;
    if (!settle_unsaved("exit?", "Exit Climora")) return;
    recovery_.remove();
    hide();
    write_settings();
    ended_ = true;
    emit program_ended();
}

void frmWeather::command_summary_plots() {
    canvas().set_background(plot_background);
    {
        BusyPointer busy;
        plots_.open_summary(year_, compare_, startup_.today);
    }
    // The display period does not apply to the monthly plots, and the bar steps a month at a time.
    show_plot_controls(false, 1);
}

void frmWeather::save_from_menu() {
    lblTip->hide();
    (void)save_file(year_.file_name == new_file_name);  // reports its own failure
}

void frmWeather::open_recent_file(int index) {
    shell_.preset_path = recent_.entries[static_cast<std::size_t>(index)];
    shell_.open_preset = true;
    mnuFileOpen->trigger();
}

}  // namespace climora

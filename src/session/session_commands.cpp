// do_command and what it runs: the prompts, the file commands and the entries of the working screens.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/file_names.h"
#include "files/year_file.h"
#include "entry/edit_navigation.h"
#include "session/file_requests.h"
#include "session/session.h"

namespace climora {
namespace {

// The new-file screen's year bar holds these years; a year read from a file may lie outside.
constexpr int first_new_file_year = 1800, last_new_file_year = 2200;

// Whether a command stops at the unsaved-changes prompt (settle_unsaved): it then comes to what the prompt
// came to, and the caption and recent files follow, which a save on the way may have changed.
bool stops(Outcome& settled) {
    if (settled.happened == Happened::done) return false;
    settled.caption = settled.recent_files = true;
    return true;
}

}  // namespace

void Session::begin_command(Command n) {
    plots_.close();
    shell_.last_command = n;
    shell_.screen_mode = screen_of(n);
}

Outcome Session::command(Command n) {
    switch (n) {
        case Command::new_file: return command_new();
        case Command::open: return command_open(std::nullopt);
        case Command::save_as: {
            begin_command(n);
            shell_.screen_mode = ScreenMode::idle;
            // The save tells the user of a failure itself; nothing follows it here.
            Outcome outcome = save_file(true);
            outcome.caption = outcome.recent_files = true;
            return outcome;
        }
        case Command::edit: return command_edit();
        case Command::weather_plots: return command_weather_plots();
        case Command::summary_table: return command_summary_table();
        case Command::exit: return command_exit();
        case Command::summary_plots: return command_summary_plots();
    }
    return {};
}

Outcome Session::enter_screen(Command n) {
    begin_command(n);
    // Hiding the menus changes the client area: the window is repainted and the new screen drawn.
    return {.happened = Happened::done, .screen = true, .controls = true, .redraw = {.screen = true}};
}

Outcome Session::return_to_idle() {
    shell_.screen_mode = ScreenMode::idle;
    return {.happened = Happened::done, .screen = true, .redraw = {.screen = true}};
}

Answer Session::ask_save(const std::string& tail, const std::string& title) {
    return devices_.dialogs.message("Do you want to save the current file before you " + tail, title, Icon::question,
                                    Buttons::yes_no_cancel);
}

bool Session::ask_printer() {
    return devices_.dialogs.message("Make sure printer is on-line and ready.", "Print", Icon::exclamation,
                                    Buttons::ok_cancel) == Answer::ok;
}

Outcome Session::print_document(const std::string& document_name, const PrintRoutine& printout,
                                const std::string& failure) {
    if (!ask_printer()) return {.happened = Happened::cancelled};
    std::unique_ptr<Printer> printer = devices_.printers.choose_printer(document_name);
    if (!printer) return {.happened = Happened::cancelled};  // the print dialog was cancelled
    bool printed = false;
    {
        BusyWhile busy(devices_.windows);
        printout(*printer);
        printer->end_doc();
        printed = printer->ok();
    }
    if (printed) return {.happened = Happened::printed};
    devices_.dialogs.message(failure, "Print", Icon::exclamation, Buttons::ok);
    return {.happened = Happened::failed, .reason = failure};
}

Outcome Session::save_file(bool ask_name) {
    if (ask_name || year_.file_name == new_file_name) {
        const std::optional<std::string> chosen = devices_.dialogs.save_file(save_weather_request(year_.file_name));
        if (!chosen) return {.happened = Happened::cancelled};  // a cancelled dialog writes nothing
        year_.file_path = *chosen;
        year_.file_name = name_for_saving(*chosen);
    }
    Status saved = Done{};
    {
        BusyWhile busy(devices_.windows);
        year_.set_year(year_.file_year);
        saved = write_year_file(year_.file_path, year_);
    }
    if (!saved) {
        std::string reason = "The weather file could not be saved.\n\n" + saved.reason();
        devices_.dialogs.message(reason, "File Save Error", Icon::critical, Buttons::ok);
        return {.happened = Happened::failed, .reason = std::move(reason)};
    }
    add_recent(year_.file_path);
    year_.is_saved = true;
    recovery_basis_ = file_fingerprint(year_.file_path);
    recovery_.remove();
    return {.happened = Happened::saved};
}

void Session::take_year(const YearData& data, const std::string& name, const std::string& path) {
    year_.take_data(data);
    check_whole_year();
    edit_history_.clear();
    year_.file_name = name;
    year_.file_path = path;
    compare_.has_compare = false;
    if (!path.empty()) add_recent(year_.file_path);
}

Outcome Session::read_weather_file(const std::string& chosen, bool report_errors) {
    const NamedPath named = name_for_reading(chosen);
    // Changes to this year that a crash or kill left unsaved come first; restored, they stand in for the file.
    if (offer_recovery(named.path, false)) return {.happened = Happened::opened};
    for (;;) {
        Result<YearData> result = Failure{};
        {
            BusyWhile busy(devices_.windows);
            result = read_year_file(named.path);
        }
        if (result) {
            // The whole file was read: only now does it replace the year in memory.
            take_year(*result, named.name, named.path);
            year_.is_saved = true;
            recovery_basis_ = file_fingerprint(named.path);
            return {.happened = Happened::opened};
        }
        const std::string& reason = result.reason();
        if (!report_errors ||
            devices_.dialogs.message(reason, "File Open Error", Icon::critical, Buttons::retry_cancel) != Answer::retry)
            return {.happened = Happened::failed, .reason = reason};
    }
}

Outcome Session::settle_unsaved(const std::string& tail, const std::string& title) {
    const Outcome go_on{.happened = Happened::done};
    if (year_.is_saved) return go_on;
    switch (ask_save(tail, title)) {
        case Answer::yes: {
            Outcome saved = save_file(false);
            return saved.happened == Happened::saved ? go_on : saved;
        }
        case Answer::no:
            recovery_.remove();  // the user let the changes go
            return go_on;
        default: return {.happened = Happened::cancelled};
    }
}


Outcome Session::command_new() {
    // Asked first: a Cancel, or a save that did not complete, leaves everything as it was.
    if (Outcome settled = settle_unsaved("start a new file?", "New Weather File"); stops(settled)) return settled;
    Outcome outcome = enter_screen(Command::new_file);
    year_.is_saved = false;
    year_.file_name = new_file_name;
    edit_history_.clear();
    year_.file_year = std::clamp(year_.file_year, first_new_file_year, last_new_file_year);
    outcome.caption = outcome.recent_files = true;
    return outcome;
}

Outcome Session::step_new_file_year(int year) {
    year_.file_year = std::clamp(year, first_new_file_year, last_new_file_year);
    return {.happened = Happened::done, .controls = true};
}

Outcome Session::accept_new_file_year() {
    year_.set_year(year_.file_year);
    year_.clear_days(year_.day_count);
    year_.text_encoding = TextEncoding::utf8;  // a new file is written in UTF-8
    check_whole_year();
    return return_to_idle();
}

Outcome Session::command_open(std::optional<std::string> preset) {
    if (Outcome settled = settle_unsaved("open another file?", "Open Weather File"); stops(settled)) return settled;
    begin_command(Command::open);
    shell_.screen_mode = ScreenMode::idle;
    const std::optional<std::string> path = preset ? preset : devices_.dialogs.open_file(open_weather_request);
    // A cancelled dialog reads nothing; a file that cannot be read has been reported and the year stays.
    Outcome outcome = path ? read_weather_file(*path, true) : Outcome{.happened = Happened::cancelled};
    outcome.caption = outcome.recent_files = true;
    return outcome;
}

Outcome Session::open_recent(int index) {
    if (index < 0 || index >= recent_.count) return {};
    const std::string path = recent_.entries[static_cast<std::size_t>(index)];
    // A file that has gone is said to have gone, before any question about the year in memory.
    if (std::error_code error; !std::filesystem::exists(path, error)) {
        recent_.remove(index);
        std::string reason = path + " is no longer there; it leaves the list of recent files.";
        devices_.dialogs.message(reason, "Open Weather File", Icon::exclamation, Buttons::ok);
        return {.happened = Happened::failed, .reason = std::move(reason), .recent_files = true};
    }
    return command_open(path);
}

Outcome Session::save_from_menu() {
    Outcome outcome = save_file(year_.file_name == new_file_name);  // reports its own failure
    outcome.caption = outcome.recent_files = true;
    return outcome;
}

Outcome Session::command_edit() {
    Outcome outcome = enter_screen(Command::edit);
    // Entering the edit screen counts as a change.
    year_.is_saved = false;
    year_.set_year(year_.file_year);
    open_edit_window(edit_, year_, startup_.today_jd);
    fill_edit_box(edit_, year_);
    outcome.edit_box = true;
    return outcome;
}

Outcome Session::command_weather_plots() {
    Outcome outcome = enter_screen(Command::weather_plots);
    BusyWhile busy(devices_.windows);
    // Without a cursor day the opening cannot be refused.
    (void)plots_.open_weather(year_, compare_, startup_.today);
    return outcome;
}

Outcome Session::command_summary_table() {
    Outcome outcome = enter_screen(Command::summary_table);
    // Without a compare year there is nothing to subtract; the next one starts side by side.
    if (!compare_.has_compare) table_view_ = TableView::side_by_side;
    return outcome;
}

Outcome Session::command_summary_plots() {
    Outcome outcome = enter_screen(Command::summary_plots);
    BusyWhile busy(devices_.windows);
    plots_.open_summary(year_, compare_, startup_.today);
    return outcome;
}

Outcome Session::command_exit() {
    if (Outcome settled = settle_unsaved("exit?", "Exit Climora"); stops(settled)) return settled;
    begin_command(Command::exit);
    shell_.screen_mode = ScreenMode::idle;
    recovery_.remove();
    write_settings();
    ended_ = true;
    return {.happened = Happened::ended};
}

Outcome Session::close_window() {
    if (ended_) return {.happened = Happened::ended};
    // What is being typed is stored first, so that Yes saves it; the screen is drawn whole if it stays.
    if (shell_.screen_mode == ScreenMode::edit) (void)store_edit_box();
    Outcome outcome = command_exit();
    // The prompt covered the window: the screen that stays is drawn whole again.
    if (!outcome.ended()) outcome |= paint_whole_screen();
    return outcome;
}

}  // namespace climora

// The session's start-up, the values the window shows, and the toolbar tips.
#include "session/session.h"

#include "files/file_io.h"
#include "files/file_names.h"
#include "session/settings_file.h"

namespace climora {

Session::Session(AppFolders folders, Date today, SessionDevices devices)
    : folders_(std::move(folders)), devices_(devices), recovery_(folders_.recovery_dir, folders_.recovery_problem) {
    startup_.app_dir = folders_.program_dir + "/";
    // Any failure at start-up leaves the display period at Month and start-up goes on.
    const Settings settings = read_settings_file(folders_.settings_file).value_or(Settings{});
    recent_ = RecentFiles::from_settings(settings.recent_files);
    plots_.set_display_period(settings.display_period);
    spike_ = settings.spike;

    startup_.today = today;
    startup_.today_jd = julian_day(today.month, today.day, today.year);
    year_.set_year(today.year);
    year_.clear_days(max_day_index);
    year_.file_name = new_file_name;
    year_.is_saved = true;
    compare_.has_compare = false;
}

Outcome Session::start(double base_font_size, const std::string& command_line) {
    startup_.base_font_size = base_font_size;
    shell_ = ShellState{};
    Outcome outcome{.happened = Happened::done, .screen = true, .caption = true, .recent_files = true,
                    .redraw = {.screen = true}};
    if (!command_line.empty()) {
        // A file named on the command line opens before the window is first shown; one that cannot be
        // read is dropped without a message, as any failure at start-up.
        plots_.close();
        shell_.last_command = Command::open;
        const Outcome read = read_weather_file(command_line, false);
        if (read.happened == Happened::failed) plots_.set_display_period(DisplayPeriod::month);
        outcome.happened = read.happened;
        outcome.reason = read.reason;
    } else if (offer_recovery("", true)) {
        // Changes that a crash, a kill or a power cut left unsaved, whichever year they belong to.
        outcome.happened = Happened::opened;
    }
    report_recovery_failure();
    return outcome;
}

std::string Session::caption() const {
    return window_caption(year_.file_name, compare_.has_compare, compare_.cmp_name);
}

CursorBar Session::cursor_bar() const {
    const PlotState& state = plots_.state();
    // One step past either end of the period is how the user pushes the weather plots' period on; the
    // summary plots' bar walks the months a month at a time.
    const int page_step = plots_.kind() == PlotKind::summary ? 1 : 5;
    return {state.period_first - 1, state.period_last + 1, state.cursor_pos, page_step};
}

Readout Session::readout() const { return plots_.readout(); }

void Session::add_recent(const std::string& path) { recent_.add(path); }

void Session::write_settings() {
    const Status saved =
        write_file_atomically(folders_.settings_file, settings_text(recent_.entries, plots_.display_period(), spike_));
    if (!saved)
        devices_.dialogs.message("The list of recent files and the plot period could not be saved.\n\n" + saved.reason(),
                                 "Settings Not Saved", Icon::exclamation, Buttons::ok);
}

TipStep Session::tip_mouse_on_button(ToolButton button) {
    // The toolbar is hidden on the working screens; their moves never start a tip.
    if (shell_.screen_mode != ScreenMode::idle) return {};
    return climora::tip_mouse_on_button(tips_, button);
}

TipStep Session::tip_mouse_off_buttons() { return climora::tip_mouse_off_buttons(tips_); }

TipStep Session::tip_timer_fired() { return climora::tip_timer_fired(tips_); }

}  // namespace climora

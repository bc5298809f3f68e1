// The quality check of a session: the findings of the year, kept up to date as values are stored, so the
// edit screen can show a doubtful value while it can still be mended.
#include <algorithm>

#include "entry/edit_marks.h"
#include "session/session.h"

namespace climora {

void Session::check_whole_year() { findings_ = check_year(year_, spike_); }

Redraw Session::check_around(int day) {
    // A day's findings may change with its own values and, through the spikes, with its neighbours'.
    const int first = day - 1, last = day + 1;
    const auto by_day = [](const Finding& f, int d) { return f.day < d; };
    const auto begin = std::lower_bound(findings_.begin(), findings_.end(), first, by_day);
    const auto end = std::lower_bound(begin, findings_.end(), last + 1, by_day);
    std::vector<Finding> found = check_days(year_, first, last, spike_);
    if (std::equal(begin, end, found.begin(), found.end())) return {};
    const auto at = findings_.erase(begin, end);
    findings_.insert(at, found.begin(), found.end());
    // The marks of these days may have changed, and the current day's line with them.
    Redraw redraw{.edit_rows = true};
    for (int d = first; d <= last; ++d)
        for (const Field field : {Field::high, Field::low, Field::precip}) redraw.cells.emplace_back(d, field);
    return redraw;
}

Outcome Session::check_year_list() {
    const ScreenMode mode = shell_.screen_mode;
    if (mode != ScreenMode::idle && mode != ScreenMode::edit) return {};
    const Redraw stored = mode == ScreenMode::edit ? store_edit_box() : Redraw{};
    if (findings_.empty()) {
        devices_.dialogs.message("No doubtful values", "Check Year", Icon::information, Buttons::ok);
        return {.happened = Happened::done, .redraw = stored};
    }
    std::vector<std::string> lines;
    lines.reserve(findings_.size());
    for (const Finding& f : findings_) lines.push_back(dated_finding(f, year_.file_year));
    const std::optional<std::size_t> chosen = devices_.windows.choose_finding(lines);
    if (!chosen || *chosen >= findings_.size()) return {.happened = Happened::cancelled, .redraw = stored};
    const Finding finding = findings_[*chosen];
    Outcome outcome = mode == ScreenMode::idle ? command(Command::edit) : Outcome{.redraw = stored};
    edit_.edit_field = field_of_value(finding.value);
    outcome |= show_edit_day(finding.day);
    return outcome;
}

}  // namespace climora

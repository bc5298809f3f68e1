// The recovery copies of a session: the timer hands the year to the keeper, which writes it off the
// typing path; copies left behind by a crash, a kill or a power cut are offered when a year is opened or
// the program starts. The copy's format, names, locks and rules live in data/.
#include "files/file_names.h"
#include "files/year_file.h"
#include "session/session.h"

namespace climora {

CopyHeader Session::recovery_header() const {
    CopyHeader header;
    // A year named NEW has no file yet, whatever path an earlier one left: Save will ask for a name.
    if (year_.file_name != new_file_name) header.file_path = absolute_path(year_.file_path);
    header.file_name = year_.file_name;
    header.basis = recovery_basis_;
    return header;
}

void Session::keep_recovery_copy_if_changed() {
    if (ended_) return;
    // The new-file screen holds the year being replaced; whatever it held was settled by New's prompt.
    // A saved year has nothing at stake: the idle ticks then format nothing.
    if (year_.is_saved || shell_.screen_mode == ScreenMode::new_file) {
        recovery_.remove();
        return;
    }
    const CopyHeader header = recovery_header();
    const YearData& year = year_as_typed();
    std::string text = year_file_text(year);
    if (changes_at_stake(year_.is_saved, header.file_path, year, text, recovery_basis_))
        recovery_.keep(header, std::move(text));
    else
        recovery_.remove();
    report_recovery_failure();
}

const YearData& Session::year_as_typed() {
    // What the edit box shows is not in the year until the box is left; the copy holds it as leaving
    // would store it, so a crash loses nothing typed more than a tick or two before it.
    if (shell_.screen_mode != ScreenMode::edit || edit_.box_text == edit_.box_loaded) return year_;
    typed_year_ = year_;
    commit_field(edit_, typed_year_);
    return typed_year_;
}

void Session::report_recovery_failure() {
    if (const std::optional<std::string> message = recovery_.failure_to_report())
        devices_.dialogs.message(*message, "Recovery Copies", Icon::exclamation, Buttons::ok);
}

void Session::keep_recovery_copy_now(bool program_ends) {
    if (ended_) return;  // Exit has settled the changes; a No there must not bring them back
    // The program ends next: nothing of the canvas needs drawing.
    if (program_ends && shell_.screen_mode == ScreenMode::edit) (void)store_edit_box();
    const CopyHeader header = recovery_header();
    std::string text = year_file_text(year_);
    if (changes_at_stake(year_.is_saved, header.file_path, year_, text, recovery_basis_))
        recovery_.keep_now(header, std::move(text));
}

bool Session::offer_recovery(const std::string& file_path, bool all_files) {
    std::vector<FoundCopy> copies = find_free_copies(recovery_.folder(), absolute_path(file_path), all_files);
    for (FoundCopy& found : copies) {
        if (!found.content) {
            // Never used, never removed: the user decides what becomes of it.
            devices_.dialogs.message(unreadable_copy_message(found.copy_path, found.content.reason()),
                                     recovery_prompt_title, Icon::exclamation, Buttons::ok);
            continue;
        }
        const RecoveryCopy& copy = *found.content;
        const Answer answer =
            devices_.dialogs.message(recovery_prompt(copy, file_fingerprint(copy.header.file_path)),
                                     recovery_prompt_title, Icon::question, Buttons::restore_discard_later);
        if (answer == Answer::restore) {
            restore_copy(std::move(found));
            return true;
        }
        if (answer == Answer::discard) {
            discard_copy(found);
            continue;
        }
        return false;  // Later: this copy and the rest stay for another time
    }
    return false;
}

void Session::restore_copy(FoundCopy&& found) {
    RecoveryCopy& copy = found.content.value();
    // The year comes back as it was typed, unsaved, so the user reviews it and saves it.
    take_year(copy.year, copy.header.file_name, copy.header.file_path);
    year_.is_saved = false;
    recovery_basis_ = copy.header.basis;
    recovery_.adopt(std::move(found));
}

}  // namespace climora

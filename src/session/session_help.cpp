// The Help menu: the help window at its contents, and the About window with its web button.
#include "session/help_texts.h"
#include "session/session.h"

namespace climora {

std::string missing_help_text(const std::string& page) {
    return "The help file of Climora could not be opened. It should be here:\n\n" + page +
           "\n\nInstalling Climora again puts it back.";
}

std::string online_error_text(const std::string& address) {
    return "An error has occurred trying to go on-line. Try connecting to the internet in your usual manner and "
           "connect to:\n\n" +
           address;
}

Outcome Session::show_help() {
    const std::string& page = folders_.help_file;
    if (!page.empty() && devices_.windows.show_help(page)) return {.happened = Happened::done};
    std::string reason = missing_help_text(page);
    devices_.dialogs.message(reason, "Climora Help", Icon::exclamation, Buttons::ok);
    return {.happened = Happened::failed, .reason = std::move(reason)};
}

Outcome Session::show_about() {
    devices_.windows.show_about([this] { visit_web_site(); });
    return {.happened = Happened::done};
}

void Session::visit_web_site() {
    // A failure is said, and the About window stays for another try.
    if (devices_.windows.open_web_address(maker_web_address)) return;
    devices_.dialogs.message(online_error_text(maker_web_address), "On-Line Access Error", Icon::critical,
                             Buttons::ok);
}

}  // namespace climora

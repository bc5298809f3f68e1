#pragma once
// frmAbout, the small window of the Help menu: a picture of the program, a few words about it and a
// button that hands the maker's web address to the system's browser.
#include <QDialog>
#include <functional>
#include <string>

namespace climora {

class Dialogs;

// Opens a web address in the system's browser; false when the request failed. A seam, so tests can
// make it fail.
using UrlOpener = std::function<bool(const std::string& address)>;
[[nodiscard]] bool open_in_browser(const std::string& address);

inline constexpr const char* maker_web_address = "https://www.orvanta.example/";

// The message shown when the browser could not be reached, ending with the address to try by hand.
std::string online_error_text(const std::string& address);

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    frmAbout(QWidget* owner, Dialogs& dialogs, UrlOpener open_url);

    // OK: the window goes and the main window is back.
    void close_about();
    // Visit the maker's web site; a failure is reported and the window stays.
    void open_web_site();

private:
    Dialogs& dialogs_;
    UrlOpener open_url_;
};

}  // namespace climora

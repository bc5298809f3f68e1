#pragma once
// frmAbout, the small window of the Help menu: a picture of the program, a few words about it and a
// button that hands the maker's web address to the system's browser.
#include <QDialog>
#include <functional>
#include <string>

namespace climora {

// Opens a web address in the system's browser; false when the request failed. A seam, so tests can
// make it fail.
using UrlOpener = std::function<bool(const std::string& address)>;
[[nodiscard]] bool open_in_browser(const std::string& address);

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    // visit_web_site runs the web button: the session hands the address to the browser and reports a
    // failure, and the window stays.
    frmAbout(QWidget* owner, std::function<void()> visit_web_site);

    // OK: the window goes and the main window is back.
    void close_about();

private:
    std::function<void()> visit_web_site_;
};

}  // namespace climora

#pragma once
// The program's own small windows, the help window, the browser and the busy pointer, for the session:
// the windows are children of the main window, made on first use (most runs never show them).
#include "session/program_windows.h"
#include "window/frm_about.h"

class QWidget;

namespace climora {

class CompareWindow;
class DisplayWindow;

class QtProgramWindows final : public ProgramWindows {
public:
    explicit QtProgramWindows(QWidget* owner) : owner_(owner) {}
    CompareChoice ask_compare(bool remove_enabled) override;
    void ask_display_period(DisplayPeriod now, const std::function<void(DisplayPeriod)>& choose) override;
    std::optional<std::size_t> choose_finding(const std::vector<std::string>& lines) override;
    bool show_help(const std::string& page) override;
    void show_about(const std::function<void()>& visit_web_site) override;
    bool open_web_address(const std::string& address) override;
    void set_busy(bool busy) override;
    // Tests make the browser fail.
    void set_url_opener(UrlOpener opener) { open_url_ = std::move(opener); }

private:
    QWidget* owner_;
    CompareWindow* compare_ = nullptr;
    DisplayWindow* display_ = nullptr;
    class FindingsWindow* findings_ = nullptr;
    class HelpWindow* help_ = nullptr;
    UrlOpener open_url_ = open_in_browser;
};

}  // namespace climora

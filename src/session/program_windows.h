#pragma once
// What the session asks of the window besides file dialogs and message boxes: the program's own small
// windows, the help window and the browser, and the busy pointer while a file is read or written or a
// printout is made. The window implements it with its widgets; tests answer it from a script.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plots/period_stats.h"

namespace climora {

// The button the user took in the compare window.
enum class CompareChoice { cancel = 0, new_file = 1, remove = 2 };

class ProgramWindows {
public:
    virtual ~ProgramWindows() = default;
    // The compare window, offered while a compare year is loaded; Remove is usable exactly then.
    virtual CompareChoice ask_compare(bool remove_enabled) = 0;
    // The display window, opening with the period now in force selected. A click on an option takes
    // effect at once: choose is called with it. The window is left only through OK.
    virtual void ask_display_period(DisplayPeriod now, const std::function<void(DisplayPeriod)>& choose) = 0;
    // The list of a year's doubtful values, one line each in date order; gives the line the user took
    // (Enter or a double click), or nothing when the list was closed.
    virtual std::optional<std::size_t> choose_finding(const std::vector<std::string>& lines) = 0;
    // The help window at the contents of the help page (a file, or a page the program carries); false
    // when the page cannot be read.
    virtual bool show_help(const std::string& page) = 0;
    // The About window, modal until its OK; its web button calls visit_web_site and the window stays.
    virtual void show_about(const std::function<void()>& visit_web_site) = 0;
    // Hands a web address to the system's browser; false when the request failed.
    virtual bool open_web_address(const std::string& address) = 0;
    virtual void set_busy(bool busy) = 0;
};

// The busy pointer for the life of a scope, however the work in it ends.
class BusyWhile {
public:
    explicit BusyWhile(ProgramWindows& windows) : windows_(windows) { windows_.set_busy(true); }
    ~BusyWhile() { windows_.set_busy(false); }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;

private:
    ProgramWindows& windows_;
};

}  // namespace climora

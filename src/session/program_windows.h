#pragma once
// What the session asks of the window besides file dialogs and message boxes: the program's own two
// small modal windows, and the busy pointer while a file is read or written or a printout is made. The
// window implements it with its widgets; tests answer it from a script.
#include <functional>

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

#include "window/qt_program_windows.h"

#include <QApplication>

#include "window/compare_window.h"
#include "window/display_window.h"
#include "window/findings_window.h"

namespace climora {

CompareChoice QtProgramWindows::ask_compare(bool remove_enabled) {
    if (!compare_) compare_ = new CompareWindow(owner_);
    compare_->set_remove_enabled(remove_enabled);
    return compare_->ask();
}

void QtProgramWindows::ask_display_period(DisplayPeriod now, const std::function<void(DisplayPeriod)>& choose) {
    // It opens with the period in force selected, which only this window changes.
    if (!display_) display_ = new DisplayWindow(owner_, now);
    display_->ask(choose);
}

std::optional<std::size_t> QtProgramWindows::choose_finding(const std::vector<std::string>& lines) {
    if (!findings_) findings_ = new FindingsWindow(owner_);
    return findings_->choose(lines);
}

void QtProgramWindows::set_busy(bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

}  // namespace climora

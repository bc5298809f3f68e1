/*
 * Serves the session's requests for small windows through Qt. The compare, display-period,
 * findings and help windows are made as children of owner_ on first request and reused afterwards,
 * so each keeps its state between calls. The About window is made afresh and run modally each
 * time. Web addresses go through the opener, which tests can replace.
 */
#include "window/qt_program_windows.h"

#include <QApplication>
#include <QFileInfo>

#include "window/compare_window.h"
#include "window/display_window.h"
#include "window/findings_window.h"
#include "window/help_window.h"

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

// A missing or unreadable page makes no window and returns false.
bool QtProgramWindows::show_help(const std::string& page) {
    const QString path = QString::fromStdString(page);
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return false;
    if (!help_) help_ = new HelpWindow(owner_);
    help_->show_contents(path);
    return true;
}

void QtProgramWindows::show_about(const std::function<void()>& visit_web_site) {
    frmAbout about(owner_, visit_web_site);
    about.exec();
}

// With no opener set, returns false instead of calling an empty function.
bool QtProgramWindows::open_web_address(const std::string& address) { return open_url_ && open_url_(address); }

// Qt stacks override cursors, so each busy call must be paired with one non-busy call.
void QtProgramWindows::set_busy(bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

}  // namespace climora

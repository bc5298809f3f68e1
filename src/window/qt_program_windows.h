#pragma once
// The program's own small modal windows and the busy pointer, for the session: the compare window and
// the display window are children of the main window, made on first use (most runs never show them).
#include "session/program_windows.h"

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
    void set_busy(bool busy) override;

private:
    QWidget* owner_;
    CompareWindow* compare_ = nullptr;
    DisplayWindow* display_ = nullptr;
    class FindingsWindow* findings_ = nullptr;
};

}  // namespace climora

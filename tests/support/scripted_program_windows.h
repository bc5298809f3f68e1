#pragma once
// The program's own small windows answered by a script, for session tests: the compare window takes the
// next scripted choice, the display window clicks the scripted options in turn before OK. What was asked
// is recorded, and so is the busy pointer.
#include <deque>
#include <stdexcept>
#include <vector>

#include "session/program_windows.h"

namespace climora::test {

class ScriptedProgramWindows final : public ProgramWindows {
public:
    std::deque<CompareChoice> compare_choices;
    std::vector<DisplayPeriod> display_clicks;
    std::vector<bool> remove_offered;  // one entry for each time the compare window showed
    int busy_depth = 0, busy_times = 0;

    CompareChoice ask_compare(bool remove_enabled) override {
        remove_offered.push_back(remove_enabled);
        if (compare_choices.empty()) throw std::logic_error("unexpected compare window");
        const CompareChoice choice = compare_choices.front();
        compare_choices.pop_front();
        return choice;
    }
    void ask_display_period(DisplayPeriod, const std::function<void(DisplayPeriod)>& choose) override {
        for (const DisplayPeriod period : display_clicks) choose(period);
        display_clicks.clear();
    }
    void set_busy(bool busy) override {
        busy_depth += busy ? 1 : -1;
        if (busy) ++busy_times;
    }
};

}  // namespace climora::test

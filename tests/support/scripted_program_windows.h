#pragma once
// The program's own small windows answered by a script, for session tests: the compare window takes the
// next scripted choice, the display window clicks the scripted options in turn before OK, the About
// window clicks its web button as often as scripted, and the help page and the browser work or not as
// set. What was asked is recorded, and so is the busy pointer.
#include <deque>
#include <stdexcept>
#include <string>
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
    std::deque<std::optional<std::size_t>> finding_choices;
    std::vector<std::vector<std::string>> findings_shown;
    std::optional<std::size_t> choose_finding(const std::vector<std::string>& lines) override {
        findings_shown.push_back(lines);
        if (finding_choices.empty()) throw std::logic_error("unexpected list of findings");
        const std::optional<std::size_t> choice = finding_choices.front();
        finding_choices.pop_front();
        return choice;
    }
    bool help_readable = true;
    std::vector<std::string> help_pages;  // each page the help window was asked to show
    bool show_help(const std::string& page) override {
        help_pages.push_back(page);
        return help_readable;
    }
    int about_visits = 0;  // how often the About window's web button is pressed before its OK
    int abouts_shown = 0;
    void show_about(const std::function<void()>& visit_web_site) override {
        ++abouts_shown;
        for (int i = 0; i < about_visits; ++i) visit_web_site();
    }
    bool browser_works = true;
    std::vector<std::string> addresses_opened;
    bool open_web_address(const std::string& address) override {
        addresses_opened.push_back(address);
        return browser_works;
    }
    void set_busy(bool busy) override {
        busy_depth += busy ? 1 : -1;
        if (busy) ++busy_times;
    }
};

}  // namespace climora::test

// The rules of the toolbar tips, driven by scripts of mouse moves and timer ticks.
#include "session/tool_tips.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace climora {

// Failing steps print readably.
void PrintTo(const TipStep& step, std::ostream* out) {
    static const char* timer[] = {"keep", "start", "restart", "stop"};
    *out << "{hide " << step.hide_tip << ", timer " << timer[static_cast<int>(step.timer)] << ", show "
         << button_index(step.show_tip) << "}";
}

namespace {

// Runs a script of steps: a digit is a mouse move over that toolbar button, "off" a move over the
// panel or the canvas, "tick" the timer firing. Gives the last step's outcome.
TipStep run(ToolTipState& state, const std::string& script) {
    std::istringstream words(script);
    std::string word;
    TipStep last;
    while (words >> word) {
        if (word == "off") last = tip_mouse_off_buttons(state);
        else if (word == "tick") last = tip_timer_fired(state);
        else last = tip_mouse_on_button(state, button_at_index(std::stoi(word)));
    }
    return last;
}

struct TipCase {
    const char* rule;
    const char* script;
    TipStep last;
    int tip_shown;  // -1 for none
};

constexpr TipStep nothing{};
constexpr int no_tip = -1;
constexpr TipStep fresh_count{true, TimerStep::restart, ToolButton::none};
constexpr TipStep count_on{true, TimerStep::start, ToolButton::none};
constexpr TipStep visit_over{true, TimerStep::stop, ToolButton::none};
constexpr TipStep show(int button) { return {false, TimerStep::stop, button_at_index(button)}; }

TEST(ToolTips, FollowMovesAndTicks) {
    const TipCase cases[] = {
        {"a move onto a button starts a fresh count and hides any tip", "3", fresh_count, no_tip},
        {"a rest shows that button's tip and stops the timer", "3 tick", show(3), 3},
        {"moving about inside a button lets its count go on", "2 2", count_on, no_tip},
        {"passing over several buttons shows only the last", "0 1 4 tick", show(4), 4},
        {"a shown tip stays while the mouse stays on its button", "5 tick 5 5", nothing, 5},
        {"another button hides the tip and counts afresh", "1 tick 2", fresh_count, 1},
        {"the other button's tip follows on the next tick", "1 tick 2 tick", show(2), 2},
        {"the panel or the canvas ends the visit", "6 tick off", visit_over, no_tip},
        {"coming back after leaving counts again", "6 tick off 6", count_on, no_tip},
        {"and shows the tip again", "6 tick off 6 tick", show(6), 6},
        {"leaving before the tick stops the count", "7 off", visit_over, no_tip},
        {"a tick with no new button changes nothing", "tick", nothing, no_tip},
        {"a second tick after the tip changes nothing", "0 tick tick", nothing, 0},
        {"back on the shown button before the other's tip: counted afresh", "3 tick 4 3", fresh_count, no_tip},
        {"and the tip that follows is its own, never the other's", "3 tick 4 3 tick", show(3), 3},
        {"moving about inside it lets that count go on", "3 tick 4 3 3", count_on, no_tip},
    };
    for (const TipCase& c : cases) {
        ToolTipState state;
        const TipStep last = run(state, c.script);
        EXPECT_EQ(last, c.last) << c.rule << " [" << c.script << "]";
        EXPECT_EQ(button_index(state.tip_shown), c.tip_shown) << c.rule << " [" << c.script << "]";
    }
}

TEST(ToolTips, TextsByButton) {
    const char* expected[] = {"New Weather File", "Open Weather File",     "Save Weather File",
                              "Edit Weather File", "Weather Plots",        "Monthly Summary Plots",
                              "Monthly Summary Table", "Help!"};
    for (int i = 0; i < tool_button_count; ++i) EXPECT_EQ(tip_text(button_at_index(i)), expected[i]) << "button " << i;
    EXPECT_EQ(tip_text(ToolButton::help), "Help!");
    EXPECT_EQ(tip_text(ToolButton::none), "");
}

TEST(ToolTips, PlaceBelowToolbarAtButtonLeftEdge) {
    // A window 1728 pixels wide at 96 dpi is 25920 twips; the help button at 3720 twips stands
    // at 3720 * 640 / 25920 canvas units, and a toolbar 24.5 units high puts the tip at 25.5.
    const TipPlace help = tip_place(3720, 25920, 0, 24.5);
    EXPECT_DOUBLE_EQ(help.left, 3720.0 * 640 / 25920);
    EXPECT_DOUBLE_EQ(help.top, 25.5);
    const TipPlace first = tip_place(120, 9600, 2, 10);
    EXPECT_DOUBLE_EQ(first.left, 8);
    EXPECT_DOUBLE_EQ(first.top, 13);
}

}  // namespace
}  // namespace climora

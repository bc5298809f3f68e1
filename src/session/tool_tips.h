#pragma once
// The toolbar's own tips: which button's tip is pending or showing, what the window must do with its
// tip label and its one-second timer after each mouse move or timer tick, and where the tip stands.
// Plain values only, so the rules are tested without a window.
#include <array>
#include <string_view>

namespace climora {

// The toolbar's buttons, left to right as their index in cmdTool, and none: no button (no tip pending
// or shown).
enum class ToolButton { none = -1, new_file = 0, open, save, edit, weather_plots, summary_plots, summary_table, help };
inline constexpr int tool_button_count = 8;
constexpr ToolButton button_at_index(int index) { return static_cast<ToolButton>(index); }
constexpr int button_index(ToolButton button) { return static_cast<int>(button); }

// The tip of a toolbar button, or an empty text for none.
std::string_view tip_text(ToolButton button);

struct ToolTipState {
    ToolButton tip_button = ToolButton::none;  // the button the mouse last moved onto
    ToolButton tip_shown = ToolButton::none;   // the button whose tip is showing or was shown last on this visit
};

// What the timer does after a step. `start` switches it on and lets a running count go on, so moving
// about inside one button does not hold its tip back; `restart` begins a fresh second for a new button.
enum class TimerStep { keep, start, restart, stop };

struct TipStep {
    bool hide_tip = false;
    TimerStep timer = TimerStep::keep;
    ToolButton show_tip = ToolButton::none;  // the button whose tip to show now, or none

    friend bool operator==(const TipStep&, const TipStep&) = default;
};

// The mouse moved over a toolbar button.
TipStep tip_mouse_on_button(ToolTipState& state, ToolButton button);
// The mouse moved over the toolbar panel outside the buttons, or over the canvas: the visit ends.
TipStep tip_mouse_off_buttons(ToolTipState& state);
// The one-second timer fired.
TipStep tip_timer_fired(ToolTipState& state);

// Where the tip of a button stands, in canvas units: at the button's left edge carried over to the
// canvas's 640 units across the window's outer width, and one unit below the toolbar.
struct TipPlace {
    double left, top;
};
TipPlace tip_place(double button_left_twips, double window_width_twips, double toolbar_top_units,
                   double toolbar_height_units);

}  // namespace climora

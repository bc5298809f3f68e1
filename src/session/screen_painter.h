#pragma once
// What the canvas shows and what must still be drawn on it, kept beside the canvas by whoever owns the
// canvas: the window, or a test or a benchmark. Each outcome's redraw is handed to take(); the session's
// paint (Session::paint) then draws what is pending from the session's state, which it only reads, and
// records here what the canvas now shows, so the next change draws only what differs. A new painter has
// nothing on its canvas: its first paint is of the whole screen.
#include <utility>

#include "entry/edit_screen.h"
#include "plots/plot_state.h"
#include "session/outcome.h"

namespace climora {

struct ScreenPainter {
    // What the next paint draws.
    Redraw pending;
    // The edit screen as it stands on the canvas: the rows' window, the cell under the box, the calendar
    // and the finding line.
    EditDrawn edit;
    // The plots as last drawn: their period and scales, the statistics column's place and the cursor line.
    PlotState plots;

    void take(const Outcome& outcome) { pending |= outcome.redraw; }
    // Hands over what is pending, leaving nothing.
    Redraw take_pending() { return std::exchange(pending, Redraw{}); }
};

}  // namespace climora

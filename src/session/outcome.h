#pragma once
// What a call on the session came to, and what of the window must follow: which controls to bring in line
// (the window reads their new values from the session) and what the canvas must show anew (the window
// hands that to its painter, and the session's paint draws it).
#include <string>
#include <utility>
#include <vector>

#include "entry/edit_state.h"

namespace climora {

// What a call came to, as the user would tell it.
enum class Happened {
    nothing,    // the call does not apply where the program stands, or changed nothing
    done,       // it went ahead
    opened,     // a year was read from its file, or restored from a recovery copy
    saved,      // the year was written to its file
    printed,    // a printout went to the printer
    cancelled,  // the user declined at a prompt or in a dialog: nothing changed
    failed,     // it could not be done; the outcome's reason says why
    ended,      // Exit went ahead: the settings are written and the program ends
};

// What the next paint must draw: the whole screen, or only the parts a call changed.
struct Redraw {
    bool screen = false;     // the whole screen
    bool edit_rows = false;  // the edit screen's rows, the cell the box left, the calendar and the finding line
    std::vector<std::pair<int, Field>> cells{};  // stored cells of the edit screen, as (day, field)
    bool plots = false;      // the plots under the frame that stands
    bool cursor = false;     // the plot cursor moved

    bool any() const { return screen || edit_rows || !cells.empty() || plots || cursor; }
    Redraw& operator|=(const Redraw& other) {
        screen |= other.screen;
        edit_rows |= other.edit_rows;
        cells.insert(cells.end(), other.cells.begin(), other.cells.end());
        plots |= other.plots;
        cursor |= other.cursor;
        return *this;
    }
};

struct Outcome {
    Happened happened = Happened::nothing;
    // Why it failed, as the user was told, or as the rules keep it from them (a compare file that
    // cannot be read is dropped without a word).
    std::string reason{};
    // Another screen is up, or the same one anew: the menus, the toolbar and which controls show.
    bool screen = false;
    bool caption = false;
    bool recent_files = false;
    // The values the screen's controls show: the year bar and label, the edit bar, the cursor bar and the
    // readout, the Differences button.
    bool controls = false;
    // The edit box moved to another cell or was loaded anew; it takes the focus.
    bool edit_box = false;
    // The edit box takes the focus back, keeping what it shows (after a printout).
    bool edit_box_focus = false;
    // What the canvas must show anew.
    Redraw redraw{};

    bool ended() const { return happened == Happened::ended; }

    // Joins what a further step changed. What happened stays the first step's unless it did nothing.
    Outcome& operator|=(const Outcome& other) {
        if (happened == Happened::nothing) {
            happened = other.happened;
            reason = other.reason;
        }
        screen |= other.screen;
        caption |= other.caption;
        recent_files |= other.recent_files;
        controls |= other.controls;
        edit_box |= other.edit_box;
        edit_box_focus |= other.edit_box_focus;
        redraw |= other.redraw;
        return *this;
    }
};

}  // namespace climora

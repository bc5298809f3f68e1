#pragma once
// What a call on the session changed, so that the window brings its controls and the canvas in line
// with it. The window reads the new values from the session; the outcome only says which to read.
#include <vector>

#include "platform/canvas.h"

namespace climora {

struct Outcome {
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
    // Something must be drawn: the session's paint draws it. With areas, only they changed on the canvas;
    // without, any part may have.
    bool paint = false;
    std::vector<CanvasRect> paint_areas{};
    // Exit went ahead: the settings are written and the program ends.
    bool ended = false;

    Outcome& operator|=(const Outcome& other) {
        screen |= other.screen;
        caption |= other.caption;
        recent_files |= other.recent_files;
        controls |= other.controls;
        edit_box |= other.edit_box;
        edit_box_focus |= other.edit_box_focus;
        // A paint of the whole canvas covers any area; areas stand only while every paint had some.
        if (other.paint) {
            if (!paint) paint_areas = other.paint_areas;
            else if (paint_areas.empty() || other.paint_areas.empty()) paint_areas.clear();
            else paint_areas.insert(paint_areas.end(), other.paint_areas.begin(), other.paint_areas.end());
        }
        paint |= other.paint;
        ended |= other.ended;
        return *this;
    }
};

}  // namespace climora

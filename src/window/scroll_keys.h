#pragma once
// The keys of a horizontal scroll bar as users of this program know them: Left and Up step back, Right
// and Down step on, Page Up and Page Down take a large step back and on, Home and End go to the ends.
// Qt's scroll bar turns the horizontal arrows round (its controls are inverted for the wheel), so the
// bar takes its keys through this filter instead.
#include <QScrollBar>

namespace climora {

void use_stepping_keys(QScrollBar* bar);

// The same keys pressed on another control (a button beside the bar that a click left with the focus)
// go to the bar, which takes the focus: on a screen that one bar drives, they always drive it.
void send_stepping_keys(QWidget* from, QScrollBar* bar);

}  // namespace climora

#pragma once
#include <QIcon>

namespace climora {

// The 16 x 16 picture of toolbar button i (0 New, 1 Open, 2 Save, 3 Edit, 4 Weather Plots,
// 5 Monthly Summary Plots, 6 Monthly Summary Table, 7 Help), drawn at the given device pixel ratio.
QIcon toolbar_icon(int index, double dpr = 1.0);
// The program's icon: a small weather chart.
QIcon program_icon();

}  // namespace climora

#pragma once
// The picture of the program shown in the About window: a sky over one of the program's blue panels
// holding a small weather chart.
#include <QPixmap>
#include <QSize>

namespace climora {

QPixmap about_picture(QSize size, double dpr = 1.0);

}  // namespace climora

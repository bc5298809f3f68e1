#pragma once
// Twips (1/1440 inch), in which the toolbar and the small windows are laid out, as a widget's pixels at
// its screen's logical resolution.
#include <QRect>
#include <QWidget>
#include <cmath>

#include "window/layout.h"

namespace climora {

class Twips {
public:
    explicit Twips(const QWidget& widget)
        : px_per_twip_((widget.logicalDpiX() > 0 ? widget.logicalDpiX() : 96.0) / twips_per_inch) {}

    int px(double twips) const { return static_cast<int>(std::lround(twips * px_per_twip_)); }
    QRect rect(double left, double top, double width, double height) const {
        return {px(left), px(top), px(width), px(height)};
    }

private:
    double px_per_twip_;
};

}  // namespace climora

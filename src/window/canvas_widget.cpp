/*
 * Shows an ImageCanvas in the window and converts between pixels and canvas units. set_scale_from
 * creates the canvas and must come before canvas() is used; until then paints show white. Each
 * paint first lets before_paint draw what changed, then shows either the blank colour or the
 * image. Mouse events are converted to canvas units and passed to the callbacks that are set.
 */
#include "window/canvas_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace climora {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    // Tracking lets moves without a pressed button reach mouseMoveEvent.
    setMouseTracking(true);
    // Qt is told the widget paints opaquely, so it doesn't erase the background before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::set_scale_from(QSizeF client_px, double dpr, double dpi) {
    canvas_ = std::make_unique<ImageCanvas>(client_px, dpr, dpi);
    // For example, a client area 1278 pixels wide gives 2 pixels per unit, so x 639 lands at 1278.
    unit_x_ = client_px.width() / 639.0;
    unit_y_ = client_px.height() / 349.0;
    canvas_->cover(size());
}

QRect CanvasWidget::to_pixels(double left, double top, double width, double height) const {
    // Both edges are rounded and then subtracted, so boxes sharing an edge in units share it in
    // pixels. For example, left 10 and width 5 at 1.5 pixels per unit give x 15 and right
    // lround(22.5) = 23, so width 8.
    const int x = static_cast<int>(std::lround(left * unit_x_));
    const int y = static_cast<int>(std::lround(top * unit_y_));
    const int r = static_cast<int>(std::lround((left + width) * unit_x_));
    const int b = static_cast<int>(std::lround((top + height) * unit_y_));
    return {x, y, r - x, b - y};
}

QRect CanvasWidget::to_pixels(const CanvasRect& area) const {
    return to_pixels(area.x1, area.y1, area.x2 - area.x1, area.y2 - area.y1).adjusted(-1, -1, 1, 1);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    // Skipped before the canvas exists, as there is nothing to draw on.
    if (canvas_ && before_paint) before_paint();
    QPainter painter(this);
    if (!canvas_) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    if (canvas_->is_blank()) {
        const Rgb c = canvas_->blank_colour();
        painter.fillRect(event->rect(), QColor(c.r, c.g, c.b));
        return;
    }
    const QImage& image = canvas_->image();
    const double dpr = canvas_->device_pixel_ratio();
    // The image is drawn at its logical size, its pixel size divided by the ratio.
    painter.drawImage(QRectF(0, 0, image.width() / dpr, image.height() / dpr), image);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    // Hiding the menus makes the client area taller; the canvas grows with it and keeps its scale.
    if (canvas_) canvas_->cover(size());
    QWidget::resizeEvent(event);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    if (!on_mouse_press) return;
    const QPointF at = to_units(event->position());
    // Any button other than left or right is reported as middle.
    const MouseButton button = event->button() == Qt::LeftButton    ? MouseButton::left
                               : event->button() == Qt::RightButton ? MouseButton::right
                                                                    : MouseButton::middle;
    on_mouse_press(button, event->modifiers().testFlag(Qt::ShiftModifier), at.x(), at.y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!on_mouse_move) return;
    const QPointF at = to_units(event->position());
    on_mouse_move(at.x(), at.y());
}

}  // namespace climora

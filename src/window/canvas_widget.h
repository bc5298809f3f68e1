#pragma once
// The client area of the main window: shows the canvas image and reports mouse presses and moves in
// canvas units. The working screens' controls are its children, placed in canvas units too.
#include <QWidget>
#include <functional>
#include <memory>

#include "qt/image_canvas.h"
#include "session/session_state.h"
#include "window/reader/screen_accessible.h"

namespace climora {

class CanvasWidget final : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    // Fixes the logical scale: x 0-639 and y 0-349 span a client area of this size.
    void set_scale_from(QSizeF client_px, double dpr, double dpi);
    ImageCanvas& canvas() { return *canvas_; }
    bool has_canvas() const { return canvas_ != nullptr; }

    // Pixels (device-independent) per canvas unit.
    double unit_x() const { return unit_x_; }
    double unit_y() const { return unit_y_; }
    QRect to_pixels(double left, double top, double width, double height) const;
    // A box of the canvas in pixels, widened by one on every side for the smoothing at its edges.
    QRect to_pixels(const CanvasRect& area) const;
    QPointF to_units(QPointF pixels) const { return {pixels.x() / unit_x_, pixels.y() / unit_y_}; }

    // Called by every paint before the image is shown, to draw on it what changed.
    std::function<void()> before_paint;
    std::function<void(MouseButton button, bool shift, double x, double y)> on_mouse_press;
    std::function<void(double x, double y)> on_mouse_move;

    // What a screen reader finds on the canvas (screen_accessible.h).
    ScreenReader reader;
    // The screen may have changed: what a reader was given is brought up to date. Free while no reader
    // has asked, as there is no accessible object then.
    void content_changed() {
        if (accessible_) accessible_->content_changed();
    }
    void set_accessible(CanvasAccessible* accessible) { accessible_ = accessible; }
    // Its accessible object outlives it (Qt deletes that once QWidget's part is gone): tell it first.
    ~CanvasWidget() override {
        if (accessible_) accessible_->canvas_gone();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<ImageCanvas> canvas_;
    CanvasAccessible* accessible_ = nullptr;
    double unit_x_ = 1, unit_y_ = 1;
};

}  // namespace climora

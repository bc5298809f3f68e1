// The toolbar's tips: mouse moves over the buttons, the panel and the canvas, and the one-second timer,
// wired to the rules of tool_tips.
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "window/canvas_widget.h"
#include "window/frm_weather.h"
#include "window/layout.h"

namespace climora {
namespace {

// Reports every mouse move over the widgets it watches. The report says whether the move was over a
// toolbar button; such a move is taken there, since the button would pass it on to the panel beneath,
// which counts as leaving the buttons.
class MouseMoveWatcher final : public QObject {
public:
    MouseMoveWatcher(QObject* parent, std::function<bool(QObject*)> on_move)
        : QObject(parent), on_move_(std::move(on_move)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseMove) return false;
        const bool over_button = on_move_(watched);
        // With a mouse button held the button still needs the move to follow the press.
        return over_button && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
    }

private:
    std::function<bool(QObject*)> on_move_;
};

int round_px(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void frmWeather::wire_tool_tips() {
    lblTip->setMargin(2);
    auto* watcher = new MouseMoveWatcher(this, [this](QObject* watched) {
        for (int i = 0; i < tool_button_count; ++i) {
            if (watched != cmdTool[static_cast<std::size_t>(i)]) continue;
            apply_tip_step(session_.tip_mouse_on_button(button_at_index(i)));
            return true;
        }
        apply_tip_step(session_.tip_mouse_off_buttons());
        return false;
    });
    for (QToolButton* button : cmdTool) button->installEventFilter(watcher);
    Toolbar->installEventFilter(watcher);
    canvas_widget_->on_mouse_move = [this](double, double) { apply_tip_step(session_.tip_mouse_off_buttons()); };
    connect(Timer1, &QTimer::timeout, this, [this] { apply_tip_step(session_.tip_timer_fired()); });
}

void frmWeather::apply_tip_step(const TipStep& step) {
    if (step.hide_tip) lblTip->hide();
    switch (step.timer) {
        case TimerStep::keep: break;
        case TimerStep::start:
            if (!Timer1->isActive()) Timer1->start();
            break;
        case TimerStep::restart: Timer1->start(); break;
        case TimerStep::stop: Timer1->stop(); break;
    }
    if (step.show_tip == ToolButton::none) return;

    const std::string_view text = tip_text(step.show_tip);
    lblTip->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    lblTip->adjustSize();
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    const double window_width_twips = frameGeometry().width() * twips_per_inch / dpi;
    const CanvasWidget& cw = *canvas_widget_;
    const double button_left = layout::tool_button_left_twips[static_cast<std::size_t>(button_index(step.show_tip))];
    const TipPlace place =
        tip_place(button_left, window_width_twips, Toolbar->y() / cw.unit_y(), Toolbar->height() / cw.unit_y());
    lblTip->move(round_px(place.left * cw.unit_x()), round_px(place.top * cw.unit_y()));
    lblTip->show();
    lblTip->raise();
}

}  // namespace climora

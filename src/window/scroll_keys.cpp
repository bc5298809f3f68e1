/*
 * Maps the arrow, Page Up/Down and Home/End keys to slider actions and runs them on a scroll bar
 * through an event filter, which consumes the press so the bar's own key handling never sees it.
 * Each filter is a child of the object it watches, so it is deleted with that object. When the
 * watched control is not the bar, the bar takes the focus before it steps.
 */
#include "window/scroll_keys.h"

#include <QKeyEvent>
#include <optional>

namespace climora {
namespace {

// Left and Up both subtract and Right and Down both add; any other key gives nullopt, so its press
// goes on untouched.
std::optional<QAbstractSlider::SliderAction> stepping_action(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up: return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Right:
        case Qt::Key_Down: return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
        default: return std::nullopt;
    }
}

// Watches one control and steps the bar on its stepping keys, handing the bar the focus first when the
// control is another one.
class SteppingKeys final : public QObject {
public:
    SteppingKeys(QObject* watched, QScrollBar* bar) : QObject(watched), watched_(watched), bar_(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Events of other objects or types return false and reach their receiver as usual.
        if (watched != watched_ || event->type() != QEvent::KeyPress) return false;
        const std::optional<QAbstractSlider::SliderAction> action =
            stepping_action(static_cast<QKeyEvent*>(event)->key());
        if (!action) return false;
        // A bar that watches itself already has the key, so the focus is left alone.
        if (watched_ != bar_) bar_->setFocus(Qt::OtherFocusReason);
        bar_->triggerAction(*action);
        // Returning true consumes the press, so QScrollBar's own key handling never runs for it.
        return true;
    }

private:
    QObject* watched_;
    QScrollBar* bar_;
};

}  // namespace

void use_stepping_keys(QScrollBar* bar) { bar->installEventFilter(new SteppingKeys(bar, bar)); }

// The filter's parent is from, not bar, so it lives exactly as long as the control it watches.
void send_stepping_keys(QWidget* from, QScrollBar* bar) { from->installEventFilter(new SteppingKeys(from, bar)); }

}  // namespace climora

/*
 * Gives a scroll bar fixed keyboard stepping. An event filter whose Qt parent is the bar turns its
 * arrow, page, Home and End key presses into the matching slider actions and swallows them.
 */
#include "shell/scroll_keys.h"

#include <QKeyEvent>

namespace climora {
namespace {

class SteppingKeys final : public QObject {
public:
    explicit SteppingKeys(QScrollBar* bar) : QObject(bar), bar_(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the bar's own key presses are handled, and everything else returns false so Qt
        // delivers it as usual. Returning true below consumes the key, so the bar's own key
        // handling never sees it.
        if (watched != bar_ || event->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up: bar_->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
            case Qt::Key_Right:
            case Qt::Key_Down: bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
            case Qt::Key_PageUp: bar_->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
            case Qt::Key_PageDown: bar_->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
            case Qt::Key_Home: bar_->triggerAction(QAbstractSlider::SliderToMinimum); return true;
            case Qt::Key_End: bar_->triggerAction(QAbstractSlider::SliderToMaximum); return true;
            default: return false;
        }
    }

private:
    QScrollBar* bar_;
};

}  // namespace

void use_stepping_keys(QScrollBar* bar) { bar->installEventFilter(new SteppingKeys(bar)); }

}  // namespace climora

#include "qt/first_frame_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace climora {
namespace {

class FirstFrameWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            // Queued, so the whole frame (every widget of the window) is painted and flushed first. The
            // process ends without tearing the window down: only the way to the first frame is timed.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::fflush(nullptr);
                    _exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void exit_after_first_frame_if_asked() {
    if (!qEnvironmentVariableIsSet("CLIMORA_EXIT_AFTER_FIRST_FRAME")) return;
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new FirstFrameWatch(app));
}

}  // namespace climora

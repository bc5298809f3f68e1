#include "window/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "qt/quit_signals.h"
#include "window/frm_weather.h"

namespace climora {

void keep_changes_when_session_ends(frmWeather& window) {
    // The session asks before it logs out: the copy is written and the program keeps running, so a
    // cancelled logout loses nothing either.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.keep_recovery_copy_now(false); });
    // A signal ends the program as before, once the copy is on disk.
    watch_quit_signals(&window, [&window](int number) {
        window.keep_recovery_copy_now(true);
        end_by_signal(number);
    });
}

}  // namespace climora

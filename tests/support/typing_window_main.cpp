// Types into the real window until it is killed: the recovery test kills it with SIGKILL or SIGTERM at
// random moments and checks that a second start restores every change stored long enough before.
// It starts the window as the program does, on the offscreen platform, on FILE with recovery copies
// in FOLDER, enters the edit screen on 1 January and types a new high into one day after another, each
// stored by the Down key. After each stored change it writes "DAY VALUE" on a line of standard output.
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <string>

#include "window/frm_weather.h"
#include "window/session_end.h"
#include "tests/support/recording_printers.h"
#include "tests/support/scripted_dialogs.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: climora_typing_window FILE FOLDER SETTINGS\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    climora::test::ScriptedDialogs dialogs;  // no answers: any message box ends the run with an error
    climora::test::RecordingPrinterSource printers;
    climora::StartOptions options;
    options.folders = {".", argv[3], "", argv[2]};
    options.command_line = argv[1];
    options.today = {1, 1, 2013};
    options.screen_size = QSize(1280, 1024);
    climora::frmWeather window(options, &dialogs, &printers);
    climora::keep_changes_when_session_ends(window);
    window.show();
    window.do_command(climora::Command::edit);

    int count = 0;
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!box) return;
        const int day = window.session().edit().edit_day;
        const std::string value = std::to_string(100 + count % 800);
        box->selectAll();
        for (const char c : value) {
            QKeyEvent press(QEvent::KeyPress, c, Qt::NoModifier, QString(QChar(c)));
            QCoreApplication::sendEvent(box, &press);
        }
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &down);
        if (window.session().year().day_high[static_cast<std::size_t>(day)] != value) std::abort();  // not stored
        const std::string line = std::to_string(day) + " " + value + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::abort();
        ++count;
    });
    typing.start(100);
    return app.exec();
}

// The window module's entry: the main window under its QApplication, as the program's start used to run it.
#include "cli/window_module.h"

#include <QApplication>

#include "platform/clock.h"
#include "qt/default_folders.h"
#include "qt/first_frame_exit.h"
#include "window/frm_weather.h"
#include "window/session_end.h"

namespace climora {
namespace {

int run_window(const CommandLine& line, int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("climora"));
    exit_after_first_frame_if_asked();
    StartOptions options;
    options.folders = default_folders();
    options.today = today();
    options.command_line = line.window_path;
    frmWeather window(options);
    QObject::connect(&window, &frmWeather::program_ended, &app, &QApplication::quit, Qt::QueuedConnection);
    keep_changes_when_session_ends(window);
    window.show();
    return app.exec();
}

const WindowModule module{run_window};

}  // namespace
}  // namespace climora

extern "C" __attribute__((visibility("default"))) const climora::WindowModule* climora_window_module() {
    return &climora::module;
}

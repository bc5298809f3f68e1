// climora: the window, or one job made without one.
#include <QApplication>
#include <iostream>

#include "platform/clock.h"
#include "qt/default_folders.h"
#include "qt/first_frame_exit.h"
#include "shell/command_line.h"
#include "shell/frm_weather.h"
#include "shell/session_end.h"

int main(int argc, char** argv) {
    const climora::CommandLine line = climora::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.outcome) {
        case climora::CommandLine::Outcome::help:
        case climora::CommandLine::Outcome::version: std::cout << line.message; return 0;
        case climora::CommandLine::Outcome::error: std::cerr << line.message; return 2;
        case climora::CommandLine::Outcome::job: return climora::run_command_line_job(line, argc, argv);
        case climora::CommandLine::Outcome::window: break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("climora"));
    climora::exit_after_first_frame_if_asked();
    climora::StartOptions options;
    options.folders = climora::default_folders();
    options.today = climora::today();
    options.command_line = line.window_path;
    climora::frmWeather window(options);
    QObject::connect(&window, &climora::frmWeather::program_ended, &app, &QApplication::quit, Qt::QueuedConnection);
    climora::keep_changes_when_session_ends(window);
    window.show();
    return app.exec();
}

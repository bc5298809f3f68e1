// climora: the window, or a printout made without one.
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/folders.h"
#include "shell/export_job.h"
#include "shell/frm_weather.h"
#include "shell/print_job.h"

namespace {

constexpr const char* usage =
    "Usage: climora [FILE.ftw]\n"
    "       climora --print log|table FILE.ftw [--compare CMP.ftw] --output OUT.pdf|OUT.txt\n"
    "       climora --export weather-plots FILE.ftw [--compare CMP.ftw] [--period week|month|quarter|year]\n"
    "                       [--cursor YYYY-MM-DD] [--size WxH] --output OUT.png\n"
    "       climora --help | --version\n"
    "\n"
    "Keeps a daily weather log of one calendar year: high, low, precipitation and a note for every day.\n"
    "\n"
    "  FILE.ftw            open this weather year at start (all arguments joined by blanks form the path)\n"
    "  --print log         print the weather log of FILE.ftw, 46 days a page\n"
    "  --print table       print the monthly summary table of FILE.ftw\n"
    "  --compare CMP.ftw   with --print table: set this year beside it\n"
    "  --export weather-plots  draw the weather plots of FILE.ftw as a PNG picture (default 1280x700),\n"
    "                      a period (default month) ending today, or ending at the --cursor day\n"
    "  --output OUT        where the printout goes: a PDF file (.pdf) or plain text (any other name),\n"
    "                      one line per printed line and a form feed line between pages\n"
    "  --help              show this text\n"
    "  --version           show the version\n"
    "\n"
    "CLIMORA_TODAY=YYYY-MM-DD sets the day the program takes as today.\n";

// A GUI application for work without a window that needs fonts; with no display the offscreen platform
// serves.
void prepare_headless_gui() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Outside a desktop session Qt warns that it has no runtime folder and makes its own; a script
    // only wants to hear of real errors.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg || message.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
        std::cerr << message.toLocal8Bit().constData() << '\n';
    });
}

int export_from_command_line(int argc, char** argv) {
    const climora::ExportArguments parsed = climora::parse_export_arguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.job) {
        std::cerr << "climora: " << parsed.error << '\n' << usage;
        return 2;
    }
    prepare_headless_gui();
    QApplication app(argc, argv);
    return climora::run_export_job(*parsed.job, climora::today());
}

// Parses --print ... ; returns the exit status, or -1 when the arguments are not a print job.
int print_from_command_line(int argc, char** argv) {
    climora::PrintJob job;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--print") ok = value(job.kind) && value(job.file);
        else if (arg == "--compare") ok = value(job.compare);
        else if (arg == "--output") ok = value(job.output);
        else ok = false;
        if (!ok) {
            std::cerr << "climora: unexpected argument '" << arg << "'\n" << usage;
            return 2;
        }
    }
    if (job.file.empty() || job.output.empty()) {
        std::cerr << "climora: --print needs a kind, a file and --output\n" << usage;
        return 2;
    }
    if (!climora::wants_pdf(job)) return climora::run_print_job(job);
    // A PDF needs fonts, and so a GUI application.
    prepare_headless_gui();
    QApplication app(argc, argv);
    return climora::run_print_job(job);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        const std::string first = argv[1];
        if (first == "--help" || first == "-h") {
            std::cout << usage;
            return 0;
        }
        if (first == "--version") {
            std::cout << "climora 3.5\n";
            return 0;
        }
        if (first == "--export") return export_from_command_line(argc, argv);
        if (first.rfind("--", 0) == 0) return print_from_command_line(argc, argv);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("climora"));
    climora::StartOptions options;
    options.folders = climora::default_folders();
    options.today = climora::today();
    for (int i = 1; i < argc; ++i) {
        if (i > 1) options.command_line += ' ';
        options.command_line += argv[i];
    }
    climora::frmWeather window(options);
    QObject::connect(&window, &climora::frmWeather::program_ended, &app, &QApplication::quit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}

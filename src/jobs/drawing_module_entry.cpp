// The drawing module's entry: a job that draws, under the QGuiApplication it needs.
#include "cli/drawing_module.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "jobs/font_configuration.h"
#include "jobs/export_job.h"
#include "jobs/report_job.h"
#include "jobs/site_job.h"

namespace climora {
namespace {

// The runners of the jobs that always draw, which the program's table leaves to this module.
struct DrawingJob {
    std::string_view action, name;
    JobRunner run;
};
constexpr DrawingJob drawing_jobs[] = {
    {"export", "weather-plots", run_export_weather_plots},
    {"export", "summary-plots", run_export_summary_plots},
    {"export", "report", run_export_report},
    {"export", "site", run_export_site},
};

// The job of the command line as this module's copy of the table has it; nullptr for one it does not know.
JobRunner runner_of(const JobKind& asked) {
    for (const JobKind& kind : job_kinds())
        if (std::string_view(kind.action) == asked.action && std::string_view(kind.name) == asked.name && kind.run)
            return kind.run;
    for (const DrawingJob& job : drawing_jobs)
        if (job.action == asked.action && job.name == asked.name) return job.run;
    return nullptr;
}

// A job that drew has written and synced its output by now; taking down Qt's fonts, plugins and libraries
// one by one would only keep its caller waiting, so the process ends at once. Under the sanitizers it ends
// as usual, so that what it leaked is still reported.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CLIMORA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CLIMORA_SANITIZED 1
#endif
#endif

int end_drawing_job(int status) {
#ifndef CLIMORA_SANITIZED
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
#endif
    return status;
}

int run_job(const CommandLine& line, int& argc, char** argv) {
    const JobRunner run = runner_of(*line.kind);
    if (!run) {
        std::cerr << "climora: the drawing module has no job --" << line.kind->action << " " << line.kind->name << '\n';
        return 1;
    }
    // Fonts need a GUI application (QtGui's: Qt's widgets are the window's alone), but a job shows nothing:
    // the offscreen platform serves, so no display is opened and a picture is the same on any desktop.
    // QT_QPA_PLATFORM still chooses another.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Outside a desktop session Qt warns that it has no runtime folder and makes its own; a script
    // running a job only wants to hear of real errors.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg || message.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
        std::cerr << message.toLocal8Bit().constData() << '\n';
    });
    FontConfigurationPreload fonts;
    QGuiApplication app(argc, argv);
    fonts.wait();
    return end_drawing_job(run(line.job));
}

const DrawingModule module{run_job};

}  // namespace
}  // namespace climora

extern "C" __attribute__((visibility("default"))) const climora::DrawingModule* climora_drawing_module() {
    return &climora::module;
}

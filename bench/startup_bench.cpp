// Start-up of the main window to its first painted frame, on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench/offscreen_main.h"

#include <QTemporaryDir>

#include "bench/offscreen_main.h"
#include "window/canvas_widget.h"
#include "window/frm_weather.h"

namespace {

// Each run builds the whole main window anew, with its folders, settings file and help file all
// inside a fresh temporary folder and a fixed date and screen size, so nothing from an earlier run
// or the machine changes the start-up.
void BM_StartupToFirstFrame(benchmark::State& state) {
    QTemporaryDir dir;
    climora::StartOptions options;
    options.folders = {dir.path().toStdString(), dir.filePath("climor35.ini").toStdString(),
                       dir.filePath("help.html").toStdString(), /* no recovery copies */ {}};
    options.today = {6, 15, 2013};
    options.screen_size = QSize(1920, 1080);
    for (auto _ : state) {
        climora::frmWeather window(options);
        window.show();
        // The shown window's pending events run here, and the paint is then flushed so the grab
        // below takes a painted first frame.
        QCoreApplication::processEvents();
        window.flush_paint();
        benchmark::DoNotOptimize(window.canvas_widget()->grab());
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return climora::bench::run_offscreen(argc, argv); }

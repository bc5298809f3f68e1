// The plots: the summary plots screen drawn on a window-sized canvas with a compare year, against a bare
// QPainter drawing the same (its floor), the cursor walked across the months, and both kinds of plots
// printed to PDF.
#include <benchmark/benchmark.h>

#include "bench/bench_years.h"
#include "bench/floor_benchmark.h"
#include "bench/offscreen_main.h"

#include <QTemporaryDir>
#include <string>

#include "qt/image_canvas.h"
#include "modules/printers.h"
#include "plots/period_stats.h"
#include "plots/plot_printout.h"
#include "plots/plot_scale.h"
#include "plots/plot_screen.h"
#include "plots/summary_plots.h"

namespace {

using namespace climora;

const WeatherYear current = bench::full_year(2013, "seattle-2013");
const CompareYear compare = compare_from_year(bench::full_year(2012, "x"), "seattle-2012");
const CompareYear no_compare;

struct SummaryPlots {
    MonthStats stats;
    PlotState state;
};

SummaryPlots summary_plots(const CompareYear& cmp) {
    SummaryPlots s{month_stats(current, cmp), {}};
    s.state = summary_plot_state(s.stats, current.file_year, {6, 15, 2013});
    choose_scales(s.state);
    return s;
}

const QSizeF canvas_size(1728, 945);
constexpr double base_font = 24.3;

// The whole summary plots screen as the window paints it: the frame, then everything the summary plots
// draw after it, the cursor and statistics values included.
template <typename Surface>
struct SummaryScreen {
    Surface canvas{canvas_size};
    SummaryPlots plots = summary_plots(compare);
    SummaryPlotInputs in{.stats = plots.stats, .colours = {}};

    SummaryScreen() {
        canvas.set_font(Font{"Arial", base_font, true});
        canvas.set_background(plot_background);
    }
    void paint() {
        draw_plot_frame(canvas, PlotScreenKind::summary, {"seattle-2013", "seattle-2012", true, {}}, base_font,
                        plots.state);
        benchmark::DoNotOptimize(draw_summary_plots(canvas, plots.state, in));
    }
};

void BM_SummaryPlotsFullPaint(benchmark::State& state) {
    SummaryScreen<ImageCanvas> screen;
    for (auto _ : state) {
        screen.paint();
        benchmark::DoNotOptimize(screen.canvas.image().constBits());
    }
}
BENCHMARK(BM_SummaryPlotsFullPaint)->Unit(benchmark::kMillisecond);

// The floor of the full paint: the same texts, glyphs and lines by one bare QPainter.
void BM_SummaryPlotsBareQPainterFloor(benchmark::State& state) {
    SummaryScreen<bench::FloorRecorder> screen;
    screen.paint();
    bench::replay_benchmark(state, screen.canvas, [&screen] { screen.paint(); });
}
BENCHMARK(BM_SummaryPlotsBareQPainterFloor)->Unit(benchmark::kMillisecond);

// The plot bands alone, on a canvas with the font of the table and no frame: what a plots-only redraw costs.
void BM_DrawSummaryPlots(benchmark::State& state) {
    ImageCanvas canvas(canvas_size);
    canvas.set_font(Font{"Arial", 13.5, true});
    canvas.clear();
    SummaryPlots plots = summary_plots(compare);
    const SummaryPlotInputs in{.stats = plots.stats, .colours = {}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(draw_summary_plots(canvas, plots.state, in));
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_DrawSummaryPlots)->Unit(benchmark::kMillisecond);

// One step of the summary cursor: what the scroll bar's change costs.
void BM_SummaryCursorStep(benchmark::State& state) {
    ImageCanvas canvas(canvas_size);
    canvas.clear();
    SummaryPlots plots = summary_plots(compare);
    const SummaryPlotInputs in{.stats = plots.stats, .colours = {}};
    draw_summary_plots(canvas, plots.state, in);
    const CursorScreen cursor = summary_cursor(in);
    for (auto _ : state) {
        const int next = plots.state.cursor_pos % 12 + 1;
        benchmark::DoNotOptimize(draw_plot_cursor(canvas, plots.state, next, cursor));
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_SummaryCursorStep)->Unit(benchmark::kMicrosecond);

void BM_PrintSummaryPlotsPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("summary.pdf")).toStdString();
    const CompareYear& cmp = state.range(0) ? compare : no_compare;
    const SummaryPlots plots = summary_plots(cmp);
    for (auto _ : state) {
        auto printer = pdf_printer(path, "Climora summary plots");
        print_summary_plots(*printer, current, cmp, plots.state, plots.stats);
        printer->end_doc();
        benchmark::DoNotOptimize(printer->ok());
    }
}
BENCHMARK(BM_PrintSummaryPlotsPdf)->Arg(0)->Arg(1)->ArgName("compare")->Unit(benchmark::kMillisecond);

// The weather plots of a month and of the whole year, the longest curves there are, with a compare year.
void BM_PrintWeatherPlotsPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("weather.pdf")).toStdString();
    PlotState plot;
    const PeriodStats stats = period_stats(current, compare, static_cast<DisplayPeriod>(state.range(0)), {6, 15, 2013},
                                           Placement::initial, plot);
    choose_scales(plot);
    for (auto _ : state) {
        auto printer = pdf_printer(path, "Climora weather plots");
        print_weather_plots(*printer, current, compare, plot, stats);
        printer->end_doc();
        benchmark::DoNotOptimize(printer->ok());
    }
}
BENCHMARK(BM_PrintWeatherPlotsPdf)
    ->Arg(static_cast<int>(DisplayPeriod::month))
    ->Arg(static_cast<int>(DisplayPeriod::year))
    ->ArgName("period")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return climora::bench::run_offscreen(argc, argv); }

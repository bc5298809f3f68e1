// Monthly statistics of two years, a full paint of the summary table screen, and the printed table as a PDF.
#include <benchmark/benchmark.h>

#include "bench/bench_years.h"
#include "bench/floor_benchmark.h"
#include "bench/offscreen_main.h"

#include <QTemporaryDir>
#include <string>

#include "qt/image_canvas.h"
#include "modules/printers.h"
#include "summary/month_stats.h"
#include "summary/table_printout.h"
#include "summary/table_screen.h"

namespace {

const climora::WeatherYear current = climora::bench::full_year(2013, "seattle-2013");
const climora::CompareYear compare = climora::compare_from_year(climora::bench::full_year(2012, "x"), "seattle-2012");

void BM_MonthStatsTwoSets(benchmark::State& state) {
    for (auto _ : state) {
        auto stats = climora::month_stats(current, compare);
        benchmark::DoNotOptimize(stats);
    }
}
BENCHMARK(BM_MonthStatsTwoSets);

// What one paint of screen mode 6 does: figures afresh, then the whole table, on a canvas the size of
// a 1920-pixel-wide window's client area.
const QSizeF table_canvas(1728, 907);
constexpr double table_font = 24.3;

template <typename Surface>
void prepare_table_canvas(Surface& canvas) {
    canvas.set_font(climora::Font{"Arial", 13.5, true});
    canvas.clear();
}

const climora::CompareYear& compare_of(const benchmark::State& state) {
    static const climora::CompareYear none;
    return state.range(0) ? compare : none;
}

void BM_SummaryTableFullPaint(benchmark::State& state) {
    climora::ImageCanvas canvas(table_canvas);
    prepare_table_canvas(canvas);
    const climora::CompareYear& with = compare_of(state);
    for (auto _ : state) {
        climora::draw_summary_table(canvas, climora::summary_table(current, with), table_font);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_SummaryTableFullPaint)->Arg(0)->Arg(1)->ArgName("compare")->Unit(benchmark::kMillisecond);

// The floor of the full paint: the same texts and boxes by one bare QPainter.
void BM_SummaryTableBareQPainterFloor(benchmark::State& state) {
    climora::bench::FloorRecorder canvas(table_canvas);
    prepare_table_canvas(canvas);
    climora::bench::replay_benchmark(state, canvas, [&canvas, &state] {
        climora::draw_summary_table(canvas, climora::summary_table(current, compare_of(state)), table_font);
    });
}
BENCHMARK(BM_SummaryTableBareQPainterFloor)->Arg(0)->Arg(1)->ArgName("compare")->Unit(benchmark::kMillisecond);

void BM_PrintSummaryTablePdf(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("table.pdf")).toStdString();
    for (auto _ : state) {
        auto printer = climora::pdf_printer(path, "Climora table");
        climora::print_lines(*printer, climora::summary_table_lines(current, compare));
        printer->end_doc();
        benchmark::DoNotOptimize(printer->ok());
    }
}
BENCHMARK(BM_PrintSummaryTablePdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return climora::bench::run_offscreen(argc, argv); }

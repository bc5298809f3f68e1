// Monthly statistics of two years, a full paint of the summary table screen, and the printed table as a PDF.
#include <benchmark/benchmark.h>

#include "bench/bench_years.h"
#include "bench/offscreen_main.h"

#include <QTemporaryDir>
#include <string>

#include "qt/image_canvas.h"
#include "qt/dialog_printer_source.h"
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
void BM_PaintSummaryTable(benchmark::State& state) {
    climora::ImageCanvas canvas(QSizeF(1728, 907));
    canvas.set_font(climora::Font{"Arial", 13.5, true});
    canvas.clear();
    const climora::CompareYear none;
    const climora::CompareYear& with = state.range(0) ? compare : none;
    for (auto _ : state) {
        climora::draw_summary_table(canvas, climora::summary_table(current, with), 24.3);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_PaintSummaryTable)->Arg(0)->Arg(1)->ArgName("compare")->Unit(benchmark::kMillisecond);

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

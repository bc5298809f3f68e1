// The edit screen's drawing at a 1728 x 945 canvas, and printing the weather log to a PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/offscreen_main.h"
#include "bench/floor_benchmark.h"
#include "entry/edit_navigation.h"
#include "entry/edit_screen.h"
#include "entry/log_printout.h"
#include "entry/month_calendar.h"
#include "qt/image_canvas.h"
#include "modules/printers.h"

namespace climora {
namespace {

constexpr double base_font_size = 32.4;  // what a 1920 x 1080 screen gives

WeatherYear filled_year() {
    WeatherYear year;
    year.set_year(2013);
    year.file_name = "seattle-2013";
    for (int d = 1; d <= year.day_count; ++d) {
        const auto i = static_cast<std::size_t>(d);
        year.day_high[i] = std::to_string(d % 30) + ".5";
        year.day_low[i] = "-" + std::to_string(d % 9) + ".1";
        year.day_prec[i] = (d % 7) * 1.3;
        year.day_note[i] = d % 3 ? "rain and a fresh wind from the south" : "sun";
    }
    return year;
}

const QSizeF canvas_size(1728, 945);

template <typename Surface>
struct EditBench {
    Surface canvas{canvas_size};
    WeatherYear year = filled_year();
    EditState state;
    EditDrawn drawn;

    EditBench() {
        open_edit_window(state, year, julian_day(6, 15, 2013));
        paint();
    }
    void paint() { paint_edit_screen(canvas, drawn, state, year, base_font_size); }
    void move(int row, int day) {
        state.edit_row = row;
        place_edit_window(state, year, day);
        fill_edit_box(state, year);
        draw_edit_rows(canvas, drawn, state, year, base_font_size);
    }
};

void BM_EditScreenFullPaint(benchmark::State& state) {
    EditBench<ImageCanvas> bench;
    for (auto _ : state) {
        bench.paint();
        benchmark::DoNotOptimize(bench.canvas.image().constBits());
    }
}
BENCHMARK(BM_EditScreenFullPaint)->Unit(benchmark::kMillisecond);

// The floor of the full paint: the same texts, boxes and lines by one bare QPainter.
void BM_EditScreenBareQPainterFloor(benchmark::State& state) {
    EditBench<bench::FloorRecorder> recorded;
    bench::replay_benchmark(state, recorded.canvas, [&recorded] { recorded.paint(); });
}
BENCHMARK(BM_EditScreenBareQPainterFloor)->Unit(benchmark::kMillisecond);

// Moves back and forth between two current cells, so every iteration draws as much as the first.
void alternate_moves(benchmark::State& state, int row_a, int row_b) {
    EditBench<ImageCanvas> bench;
    bench.move(row_a, 150);
    bool there = true;
    for (auto _ : state) {
        bench.move(there ? row_b : row_a, there ? 151 : 150);
        there = !there;
    }
}

// One move of the current cell inside the window: two field cells and two calendar days.
void BM_EditCellMove(benchmark::State& state) { alternate_moves(state, 5, 6); }
BENCHMARK(BM_EditCellMove)->Unit(benchmark::kMicrosecond);

// A scroll by one day from the last row: all 19 rows.
void BM_EditScroll19Rows(benchmark::State& state) { alternate_moves(state, 19, 19); }
BENCHMARK(BM_EditScroll19Rows)->Unit(benchmark::kMicrosecond);

void BM_CalendarMonthChange(benchmark::State& state) {
    EditBench<ImageCanvas> bench;
    bool january = true;
    for (auto _ : state) {
        draw_month_calendar(bench.canvas, bench.drawn.calendar, january ? Date{1, 31, 2013} : Date{2, 1, 2013},
                            base_font_size);
        january = !january;
    }
}
BENCHMARK(BM_CalendarMonthChange)->Unit(benchmark::kMicrosecond);

void BM_PrintLogToPdf(benchmark::State& state) {
    const WeatherYear year = filled_year();
    QTemporaryDir dir;
    const std::string path = dir.filePath("log.pdf").toStdString();
    for (auto _ : state) {
        auto printer = pdf_printer(path, "Climora weather log");
        print_lines(*printer, weather_log_lines(year));
        printer->end_doc();
        if (!printer->ok()) state.SkipWithError("the PDF could not be written");
    }
}
BENCHMARK(BM_PrintLogToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace climora

int main(int argc, char** argv) { return climora::bench::run_offscreen(argc, argv); }

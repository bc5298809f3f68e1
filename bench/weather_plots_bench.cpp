// The weather plots: the whole screen for a year with a compare year, against a bare QPainter drawing the
// same segments, bars and labels (its floor); one cursor step; a period shift by the scroll bar (the
// whole --export process is in pictures_bench). The canvas is the size of a 1920 x 1080 screen's window.
#include <benchmark/benchmark.h>

#include "bench/floor_benchmark.h"
#include "bench/offscreen_main.h"

#include <string>
#include <variant>

#include "files/year_file.h"
#include "qt/image_canvas.h"
#include "plots/period_stats.h"
#include "plots/plot_cursor.h"
#include "plots/plot_screen.h"
#include "plots/weather_plots.h"

namespace {

using namespace climora;

const std::string data_dir = CLIMORA_BENCH_DATA;
constexpr double base_font = 24.3;
const QSizeF canvas_size(1728, 945);

WeatherYear read_year(const std::string& name) {
    WeatherYear year;
    year.take_data(read_year_file(data_dir + "/" + name + ".ftw").value());
    year.file_name = name;
    return year;
}

const WeatherYear seattle_2012 = read_year("seattle-2012");
const CompareYear seattle_2013 = compare_from_year(read_year("seattle-2013"), "seattle-2013");

template <typename Surface>
struct Screen {
    Surface canvas{canvas_size};
    PlotState state;
    PeriodStats stats;

    Screen(DisplayPeriod display_period, int cursor) {
        canvas.set_font(Font{"Arial", base_font, true});
        canvas.set_background(plot_background);
        state.cursor_pos = cursor;
        stats = period_stats(seattle_2012, seattle_2013, display_period, {6, 15, 2012}, Placement::end_at_cursor, state);
    }
    WeatherPlotData data() const { return {seattle_2012, seattle_2013, stats, {}}; }
    void draw() {
        draw_plot_frame(canvas, PlotScreenKind::weather, {"seattle-2012", "seattle-2013", true, {}}, base_font, state);
        draw_weather_plots(canvas, state, data());
    }
};

// The frame and both bands of a whole year with its compare year: 4 curves over 366 days, up to 732
// bars, labels and the statistics column.
void BM_WeatherPlotsFullPaint(benchmark::State& state) {
    Screen<ImageCanvas> screen(DisplayPeriod::year, 200);
    for (auto _ : state) {
        screen.draw();
        benchmark::DoNotOptimize(screen.canvas.image().constBits());
    }
}
BENCHMARK(BM_WeatherPlotsFullPaint)->Unit(benchmark::kMillisecond);

// The floor of the full paint: the same segments, bars and labels by one bare QPainter.
void BM_WeatherPlotsBareQPainterFloor(benchmark::State& state) {
    Screen<bench::FloorRecorder> screen(DisplayPeriod::year, 200);
    screen.draw();
    bench::replay_benchmark(state, screen.canvas, [&screen] { screen.draw(); });
}
BENCHMARK(BM_WeatherPlotsBareQPainterFloor)->Unit(benchmark::kMillisecond);

// One step of the cursor through a month, as one press of an arrow key on the scroll bar draws it.
void BM_CursorStep(benchmark::State& state) {
    Screen<ImageCanvas> screen(DisplayPeriod::month, 170);
    screen.draw();
    const CursorScreen cursor = weather_cursor(screen.data());
    int day = 170;
    for (auto _ : state) {
        day = day == 170 ? 169 : 170;
        benchmark::DoNotOptimize(draw_plot_cursor(screen.canvas, screen.state, day, cursor));
    }
}
BENCHMARK(BM_CursorStep)->Unit(benchmark::kMicrosecond);

// The scroll bar pushed past an end of a month: the period placed anew, its figures, and the plots drawn
// again under the frame that stands. Pushed past the right end, then back past the left end, in turns.
void BM_PeriodShift(benchmark::State& state) {
    Screen<ImageCanvas> screen(DisplayPeriod::month, 170);
    screen.draw();
    bool forward = true;
    for (auto _ : state) {
        screen.state.cursor_pos = forward ? screen.state.period_last : screen.state.period_first;
        screen.stats = period_stats(seattle_2012, seattle_2013, DisplayPeriod::month, {6, 15, 2012},
                                    forward ? Placement::start_at_cursor : Placement::end_at_cursor, screen.state);
        benchmark::DoNotOptimize(draw_weather_plots(screen.canvas, screen.state, screen.data()));
        forward = !forward;
    }
}
BENCHMARK(BM_PeriodShift)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return climora::bench::run_offscreen(argc, argv); }

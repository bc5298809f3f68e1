// Typing through the session as the window drives it, at a 1728 x 945 canvas: a value typed into the box,
// stored by a move to the next day (which checks the day and its neighbours again), and the paint that
// follows. This is a cell move as the user makes it; entry_bench times the drawing alone.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "bench/offscreen_main.h"
#include "qt/image_canvas.h"
#include "session/screen_reading.h"
#include "session/session.h"
#include "tests/support/recording_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_program_windows.h"

namespace climora {
namespace {

constexpr double base_font_size = 32.4;  // what a 1920 x 1080 screen gives

struct TypingBench {
    test::ScriptedDialogs dialogs;
    test::RecordingPrinterSource printers;
    test::ScriptedProgramWindows windows;
    Session session{AppFolders{}, {6, 15, 2013}, SessionDevices{dialogs, printers, windows}};
    ImageCanvas canvas{QSizeF(1728, 945)};
    ScreenPainter painter;

    TypingBench() {
        painter.take(session.start(base_font_size, std::string(CLIMORA_BENCH_DATA) + "/seattle-2013.ftw"));
        painter.take(session.command(Command::edit));
        session.paint(canvas, painter);
    }
};

// Down and Up in turns over two days of the window, a new value typed into each before the move; every
// other value is a spike, so the marks and the finding line come and go as well.
void BM_SessionTypeAndMove(benchmark::State& state) {
    TypingBench bench;
    bool down = true;
    int n = 0;
    for (auto _ : state) {
        bench.painter.take(bench.session.type_in_edit_box(++n % 2 ? "55" : "12"));
        bench.painter.take(bench.session.edit_key(down ? EditKey::down : EditKey::up));
        bench.session.paint(bench.canvas, bench.painter);
        down = !down;
    }
}
BENCHMARK(BM_SessionTypeAndMove)->Unit(benchmark::kMicrosecond);

// What a screen reader's listening costs each change: the screen read anew from the session, as the
// window's accessibility layer reads it after every call while a reader listens (and never without one).
// Beside BM_SessionTypeAndMove above, it shows the share of a move that the reader adds. Screens 0 to 3:
// edit, summary table, weather plots, summary plots.
void BM_ReadScreen(benchmark::State& state) {
    constexpr std::array<Command, 4> screens{Command::edit, Command::summary_table, Command::weather_plots,
                                             Command::summary_plots};
    TypingBench bench;
    (void)bench.session.leave_edit_screen();
    (void)bench.session.command(screens[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state) benchmark::DoNotOptimize(read_screen(bench.session));
}
BENCHMARK(BM_ReadScreen)->DenseRange(0, 3)->ArgName("screen")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace climora

int main(int argc, char** argv) { return climora::bench::run_offscreen(argc, argv); }

#pragma once
// The timed loop of a floor benchmark: the recorded calls replayed into one image, again and again.
#include <benchmark/benchmark.h>

#include "bench/paint_floor.h"

namespace climora::bench {

inline void replay_benchmark(benchmark::State& state, const PaintFloor& floor) {
    QImage image = floor.blank_image();
    for (auto _ : state) {
        floor.replay(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["calls"] = static_cast<double>(floor.op_count());
}

// The floor of one paint: what the recorder noted before is dropped, the paint is recorded, and its calls
// are replayed. The caller has set the screen up (usually by painting it once), so the paint recorded is
// the one a full-paint benchmark repeats.
template <class Paint>
void replay_benchmark(benchmark::State& state, FloorRecorder& recorder, Paint paint) {
    recorder.forget();
    paint();
    replay_benchmark(state, recorder.take());
}

}  // namespace climora::bench

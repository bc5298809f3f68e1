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

}  // namespace climora::bench

// Reading and writing a full year file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <variant>

#include "files/year_file.h"

namespace {

climora::YearData full_year() {
    climora::YearData data;
    data.file_year = 2012;
    for (int i = 1; i <= climora::max_day_index; ++i) {
        // Day 30, for example, gets high "15.5" (30 % 25 = 5), low "3" (30 % 12 - 3) and
        // precipitation 0.70 (30 % 7 = 2, times 0.35); lows run from -3 to 8, so negative values
        // are parsed too.
        data.day_high[i] = std::to_string(10 + i % 25) + ".5";
        data.day_low[i] = std::to_string(i % 12 - 3);
        data.day_prec[i] = (i % 7) * 0.35;
        data.day_note[i] = "rain, then sun in the afternoon";
    }
    return data;
}

void BM_ParseYearText(benchmark::State& state) {
    const std::string text = climora::year_file_text(full_year());
    for (auto _ : state) {
        auto result = climora::parse_year_text(text);
        benchmark::DoNotOptimize(result);
    }
    // Iterations times the text's length, so the report gives parsing speed in bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseYearText);

void BM_ReadYearFile(benchmark::State& state) {
    const std::string path = "/tmp/climora-bench-read.ftw";
    // The file is written once before timing, so only the read is timed; a failed write skips the
    // benchmark with its reason and returns before the loop.
    if (const climora::Status written = climora::write_year_file(path, full_year()); !written) {
        state.SkipWithError(written.reason().c_str());
        return;
    }
    for (auto _ : state) {
        auto result = climora::read_year_file(path);
        benchmark::DoNotOptimize(result);
    }
    // The fixed path under /tmp is removed after timing, so later runs start without it.
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadYearFile);

void BM_WriteYearFile(benchmark::State& state) {
    const std::string path = "/tmp/climora-bench-write.ftw";
    const climora::YearData data = full_year();
    for (auto _ : state) {
        const climora::Status written = climora::write_year_file(path, data);
        if (!written) state.SkipWithError(written.reason().c_str());
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteYearFile);

void BM_YearFileText(benchmark::State& state) {
    const climora::YearData data = full_year();
    for (auto _ : state) benchmark::DoNotOptimize(climora::year_file_text(data));
}
BENCHMARK(BM_YearFileText);

}  // namespace

// No Qt is used here, so the plain benchmark main runs it.
BENCHMARK_MAIN();

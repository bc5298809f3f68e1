#pragma once
// main() for benchmarks that draw or print: a QApplication on the offscreen platform, so fonts and
// PDF output work without a display.
#include <benchmark/benchmark.h>

#include <QApplication>

namespace climora::bench {

inline int run_offscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace climora::bench

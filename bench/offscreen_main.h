#pragma once
// The main of the benchmark programs that draw or print: a QApplication on the offscreen platform, so
// fonts and images work without a display.
#include <benchmark/benchmark.h>

#include <QApplication>

inline int run_benchmarks_offscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

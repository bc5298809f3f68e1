#pragma once
// Pictures without a window: climora --export weather-plots FILE.ftw [--compare CMP.ftw]
// [--period week|month|quarter|year] [--cursor YYYY-MM-DD] [--size WxH] --output OUT.png|OUT.svg,
// and climora --export summary-plots FILE.ftw [--compare CMP.ftw] [--size WxH] --output OUT.png|OUT.svg,
// draw the plot screen's canvas, scaled to the size, with the same routines the window uses.
#include "cli/job.h"

namespace climora {

// Runs the job with today from the one clock; returns the process exit status (2 for options that make
// no sense, 1 for a failure) and writes the reason to standard error. Needs a GUI application (fonts);
// no file is left behind on failure.
int run_export_weather_plots(const Job& job);
int run_export_summary_plots(const Job& job);

}  // namespace climora

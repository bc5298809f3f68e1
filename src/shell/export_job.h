#pragma once
// Pictures without a window: climora --export weather-plots FILE.ftw [--compare CMP.ftw]
// [--period week|month|quarter|year] [--cursor YYYY-MM-DD] [--size WxH] --output OUT.png
// draws the plot screen's canvas, scaled to the size, with the same routines the window uses.
#include <optional>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "plots/period_stats.h"

namespace climora {

struct ExportJob {
    std::string kind;     // "weather-plots"
    std::string file;     // the weather year
    std::string compare;  // an optional compare year
    std::string output;   // a .png file
    int display_period = display_period_code::month;
    std::optional<Date> cursor;  // the period ends here, with the cursor on it; else it ends today
    int width = 1280, height = 700;
};

// The job the arguments after the program name describe, or a message saying what is wrong with them.
struct ExportArguments {
    std::optional<ExportJob> job;
    std::string error;
};
ExportArguments parse_export_arguments(const std::vector<std::string>& args);

// Runs the job with the given today; returns the process exit status and writes any error to standard
// error. Needs a GUI application (fonts); no file is left behind on failure.
int run_export_job(const ExportJob& job, Date today);

}  // namespace climora

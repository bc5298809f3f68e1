#pragma once
// Pictures without a window: climora --export weather-plots FILE.ftw [--compare CMP.ftw]
// [--period week|month|quarter|year] [--cursor YYYY-MM-DD] [--size WxH] --output OUT.png|OUT.svg, and
// climora --export summary-plots FILE.ftw [--compare CMP.ftw] [--size WxH] --output OUT.png|OUT.svg, draw the
// plot screen's canvas, scaled to the size, with the same routines the window uses.
#include <optional>
#include <string>

#include "data/calendar.h"
#include "plots/period_stats.h"
#include "shell/job.h"
#include "shell/plot_picture.h"

namespace climora {

// What the picture is to show, read from the job's texts.
struct PlotPicture {
    int display_period = display_period_code::month;
    std::optional<Date> cursor;  // the period ends here, with the cursor on it; else it ends today
    int width = 1280, height = 700;
    PictureFormat format = PictureFormat::png;  // as the output's name asks
};

// The picture the job asks for, or what is wrong with its options in error.
std::optional<PlotPicture> plot_picture_of(const Job& job, std::string& error);

// Runs the job with today from the one clock; returns the process exit status (2 for options that make
// no sense, 1 for a failure) and writes the reason to standard error. Needs a GUI application (fonts);
// no file is left behind on failure.
int run_export_weather_plots(const Job& job);
int run_export_summary_plots(const Job& job);

}  // namespace climora

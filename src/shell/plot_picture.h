#pragma once
// A plot screen drawn as a picture without a window, for the picture export and the report: the frame
// and the plots drawn by the window's own routines into the image canvas (PNG) or the SVG canvas.
#include <optional>
#include <string>

#include "data/compare_year.h"
#include "data/weather_year.h"
#include "plots/period_stats.h"
#include "plots/plot_screen.h"
#include "plots/plot_state.h"
#include "summary/month_stats.h"

namespace climora {

enum class PictureFormat { png, svg };

// The format an output's name asks for: *.svg an SVG document, *.png (or "-", standard output) a PNG;
// nothing for another name.
std::optional<PictureFormat> picture_format_of(const std::string& output);

// What a picture of a plot screen shows: the screen, the years, where the plots stand, and their figures
// (the period's on the weather plots, the months' on the summary plots).
struct PlotScene {
    PlotScreenKind screen;
    const WeatherYear& year;
    const CompareYear& compare;
    PlotState state;
    PeriodStats period;
    MonthStats months;
};

// The summary plots of the year, as the Summary Plots command places them (the cursor on today's month
// in this year's file, else on December).
PlotScene summary_scene(const WeatherYear& year, const CompareYear& compare);
// The weather plots of the days first to last (day indexes), the cursor on the last.
PlotScene weather_scene(const WeatherYear& year, const CompareYear& compare, int first, int last);

struct PictureSize {
    int width = 1280, height = 700;
};

// The picture as the bytes of its file: a PNG, or an SVG document with the title given. Empty when it
// could not be made.
std::string plot_picture(PlotScene& scene, PictureSize size, PictureFormat format, const std::string& title);

}  // namespace climora

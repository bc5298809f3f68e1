#pragma once
// What the plot jobs of the command line share (the pictures and the printouts of the plots): one reader
// of their --period, --cursor and --size, and the plot session opened as the screen's command opens it.
#include <optional>

#include "data/calendar.h"
#include "data/result.h"
#include "plots/period_stats.h"
#include "plots/plot_session.h"
#include "cli/job.h"
#include "cli/job_files.h"

namespace climora {

// The picture sizes a job accepts: from the logical canvas to ten times it. The text grows with the
// smaller of the width and 4/3 of the height, so a picture less than 1.6 times as wide as high crowds the
// panel (its labels run into their figures); a smaller one has text too small to read.
inline constexpr int min_picture_width = 640, min_picture_height = 350;
inline constexpr int max_picture_width = 6400, max_picture_height = 3500;
inline constexpr double min_picture_width_per_height = 1.6;

struct PlotOptions {
    DisplayPeriod display_period = DisplayPeriod::month;
    std::optional<Date> cursor;  // the period ends here, with the cursor on it; else it ends today
    int width = 1280, height = 700;
};

// The job's --period, --cursor and --size (each optional), or what is wrong with one of them.
Result<PlotOptions> plot_options(const Job& job);

// Opens the plots of kind for the job's years: the weather plots of the options' period, ending today
// (from the one clock) or at the cursor day; the summary plots as their command opens them. Fails when
// the cursor day is not in the year. The session reads years until it is opened again.
Status open_job_plots(PlotSession& session, PlotKind kind, const JobYears& years, const PlotOptions& options);

}  // namespace climora

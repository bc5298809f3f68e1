#pragma once
// Printing the plots without a window: the weather plots of a period, or the monthly summary plots, as
// the Print button of their screen would print them, to a PDF file.
#include <string>

#include "data/compare_year.h"
#include "data/weather_year.h"

namespace climora {

struct PlotPrintJob {
    std::string kind;    // "plots" or "summary-plots"
    std::string period;  // week, month (the default), quarter or year; weather plots only
    std::string cursor;  // YYYY-MM-DD: the period ends on this day and the cursor stands on it
    std::string output;  // a .pdf file
};

bool is_plot_print_kind(const std::string& kind);

// Places the plots as the screen would on opening (the period ending today, CLIMORA_TODAY honoured) or
// on the cursor day, chooses the scales the screen would draw, and prints both pages. Returns the exit
// status: 2 for a request that cannot be met (an output that is no PDF, an unknown period, a cursor
// outside the year), 1 when the PDF could not be written; the reason goes to standard error.
int run_plot_print_job(const PlotPrintJob& job, const WeatherYear& year, const CompareYear& compare);

}  // namespace climora

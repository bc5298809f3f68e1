#pragma once
// Printing without a window: climora --print log|table|plots|summary-plots FILE.ftw [--compare CMP.ftw]
// [--differences] [--period P] [--cursor D] --output OUT.pdf|OUT.txt
#include <optional>
#include <string>

#include "data/weather_year.h"

namespace climora {

struct PrintJob {
    std::string kind;     // "log", "table", "plots" or "summary-plots"
    std::string file;     // the weather year to print
    std::string compare;  // an optional compare year
    std::string output;   // a .pdf file, or any other name for plain text (not for the plots)
    std::string period;   // the weather plots' period: week, month, quarter or year
    std::string cursor;   // the weather plots' cursor day, YYYY-MM-DD
    bool differences = false;  // the table: the current year minus the compare year, in place of both
};

// Reads a year file for a job as the Open command does (a name without ".ftw" gets it appended) and
// sets name to its short name. Nothing when it cannot be read; the reason has gone to standard error.
std::optional<YearData> read_job_year(const std::string& chosen, std::string& name);

// True when the output is a PDF, which needs a (headless) GUI application to draw fonts.
bool wants_pdf(const PrintJob& job);

// Runs the job; returns the process exit status and writes any error to standard error.
int run_print_job(const PrintJob& job);

}  // namespace climora

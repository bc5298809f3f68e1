#pragma once
// What every job without a window shares: its year files read as the Open command reads them, the files
// its output must never overwrite, and its failures told on standard error.
#include <optional>
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "data/weather_year.h"
#include "shell/job.h"

namespace climora {

// Reads a year file for a job as the Open command does (a name without ".ftw" gets it appended) and
// sets name to its short name. Nothing when it cannot be read; the reason has gone to standard error.
[[nodiscard]] std::optional<YearData> read_job_year(const std::string& chosen, std::string& name);

// The job's first file as the weather year and its --compare file, if any, as the compare year.
struct JobYears {
    WeatherYear year;
    CompareYear compare;
};
// Nothing when a file cannot be read; the reason has gone to standard error.
[[nodiscard]] std::optional<JobYears> read_job_years(const Job& job);

// The paths the job reads (its first file and its compare file), which its output must not be.
std::vector<std::string> job_inputs(const Job& job);

// Writes "climora: message" to standard error and gives the exit status.
int job_failure(const std::string& message, int status = 1);

// True when the output is named as a PDF file, in any case (OUT.pdf, OUT.PDF, OUT.Pdf).
bool wants_pdf(const std::string& output);

}  // namespace climora

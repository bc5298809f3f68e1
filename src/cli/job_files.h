#pragma once
// What every job without a window shares: its year files read as the Open command reads them, the files
// its output must never overwrite, and its failures told on standard error.
#include <optional>
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "files/file_names.h"
#include "data/result.h"
#include "data/weather_year.h"
#include "cli/job.h"

namespace climora {

// The file a job reads for a name given on its command line: the name as given when a file of that name
// exists (a shell completes names, and a year file may be called anything), else as the Open command
// takes it, ".ftw" appended to a name without it.
NamedPath job_input(const std::string& chosen);

// Reads a year file for a job (job_input) and sets name to its short name. Nothing when it cannot be
// read; the reason has gone to standard error.
[[nodiscard]] std::optional<YearData> read_job_year(const std::string& chosen, std::string& name);

// Every year file of a job of many years (the years table, the site), read in the order given. Nothing
// when one cannot be read, or when two hold one year (each year may count once); the reason has gone to
// standard error, naming the files.
struct NamedYear;
[[nodiscard]] std::optional<std::vector<NamedYear>> read_job_year_files(const std::vector<std::string>& files);

// The job's first file as the weather year and its --compare file, if any, as the compare year.
struct JobYears {
    WeatherYear year;
    CompareYear compare;
};
// Nothing when a file cannot be read; the reason has gone to standard error.
[[nodiscard]] std::optional<JobYears> read_job_years(const Job& job);

// The paths the job reads (its first file and its compare file), which its output must not be.
std::vector<std::string> job_inputs(const Job& job);

// Why an import took nothing from its input: the file's name, the line at fault when there is one, and
// the reason.
std::string import_refusal(const std::string& input, const Failure& fault);

// Writes "climora: message" to standard error and gives the exit status.
int job_failure(const std::string& message, int status = 1);

// True when the output is named as a PDF file, in any case (OUT.pdf, OUT.PDF, OUT.Pdf).
bool wants_pdf(const std::string& output);

}  // namespace climora

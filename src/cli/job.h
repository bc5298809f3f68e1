#pragma once
// A job run from the command line without a window, as the command line gave it.
#include <optional>
#include <string>
#include <vector>

namespace climora {

struct Job {
    std::string kind;                // the value of the job's option ("log", "csv"), empty for a job without one
    std::vector<std::string> files;  // the input files, in the order given
    std::string output;
    std::string compare;
    std::string period, cursor, size;
    std::string station;  // the station to take from a file of several; empty for none
    std::optional<int> year;
    std::optional<double> spike;
    bool force = false;  // write over an existing output
    bool differences = false;  // the summary table shows the current year minus the compare year
    bool all_years = false;    // an import writes every year of its input into the --output folder
    std::string units;         // an import's units: "metric" (when empty) or "us"
};

// A job's process exit status: 0 done, 1 failed (the reason is on standard error).
using JobRunner = int (*)(const Job&);

}  // namespace climora

#include "shell/job_files.h"

#include <iostream>
#include <utility>
#include <variant>

#include "data/file_names.h"
#include "data/output_target.h"
#include "data/year_file.h"

namespace climora {

// Reads one year file through its name for reading; name is written only when the read succeeds,
// and on failure the reason is printed and nothing is returned.
std::optional<YearData> read_job_year(const std::string& chosen, std::string& name) {
    const NamedPath named = name_for_reading(chosen);
    Result<YearData> year = read_year_file(named.path);
    if (!year) {
        job_failure(year.reason());  // the reason names the file
        return std::nullopt;
    }
    name = named.name;
    return std::move(year).value();
}

// Needs at least one entry in job.files: its first entry is the weather year. A compare year is
// read only when job.compare is non-empty, and a failure of either file returns nothing.
std::optional<JobYears> read_job_years(const Job& job) {
    JobYears years;
    const std::string& file = job.files.front();
    auto data = read_job_year(file, years.year.file_name);
    if (!data) return std::nullopt;
    years.year.take_data(std::move(*data));
    years.year.file_path = file;
    if (!job.compare.empty()) {
        std::string cmp_name;
        auto cmp = read_job_year(job.compare, cmp_name);
        if (!cmp) return std::nullopt;
        years.compare = compare_from_year(std::move(*cmp), cmp_name);
    }
    return years;
}

std::vector<std::string> job_inputs(const Job& job) {
    std::vector<std::string> inputs{name_for_reading(job.files.front()).path};
    if (!job.compare.empty()) inputs.push_back(name_for_reading(job.compare).path);
    return inputs;
}

// The status is handed back, so a caller can print the reason and return the exit status in one
// statement.
int job_failure(const std::string& message, int status) {
    std::cerr << "climora: " << message << '\n';
    return status;
}

bool wants_pdf(const std::string& output) { return output_has_suffix(output, ".pdf"); }

}  // namespace climora

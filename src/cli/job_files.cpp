/*
 * Reads the year files of jobs run without a window and reports their failures on standard error.
 * job_input decides which path a command-line name stands for, read_job_year reads one file
 * through it, and read_job_year_files and read_job_years build on that for jobs of many years or
 * of a year with a compare year. Each reader sends its reason through job_failure before it
 * returns nothing, so a caller need write nothing more.
 */
#include "cli/job_files.h"

#include <sys/stat.h>

#include <iostream>
#include <utility>
#include <variant>

#include "files/file_names.h"
#include "files/output_target.h"
#include "files/year_file.h"
#include "summary/years_table.h"

namespace climora {

NamedPath job_input(const std::string& chosen) {
    NamedPath named = name_for_reading(chosen);
    // When name_for_reading changed the name (for instance by appending ".ftw") and the name as
    // given exists and is not a folder, that name itself is read under its own short name. Given
    // "notes" where a file "notes" exists, the changed path differs, so "notes" is read.
    struct stat st {};
    // A folder of the same name as its year file ("2013" beside "2013.ftw") is no file to read.
    if (named.path != chosen && ::stat(chosen.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        named = {chosen, short_name(chosen)};
    return named;
}

std::optional<YearData> read_job_year(const std::string& chosen, std::string& name) {
    const NamedPath named = job_input(chosen);
    Result<YearData> year = read_year_file(named.path);
    if (!year) {
        job_failure(year.reason());  // the reason names the file
        return std::nullopt;
    }
    // The name is set only after a successful read, so a failure leaves the caller's name as it
    // was.
    name = named.name;
    return std::move(year).value();
}

std::optional<std::vector<NamedYear>> read_job_year_files(const std::vector<std::string>& files) {
    std::vector<NamedYear> years;
    years.reserve(files.size());
    for (const std::string& file : files) {
        NamedYear year;
        std::optional<YearData> data = read_job_year(file, year.name);
        // The first unreadable file ends the loop, and the files after it are not read.
        if (!data) return std::nullopt;
        year.data = std::move(*data);
        years.push_back(std::move(year));
    }
    // The pair holds indexes into years, which match indexes into files because every file was
    // appended in order. The message names both files by the paths actually read.
    if (const auto twice = same_year_twice(years)) {
        job_failure(job_input(files[twice->first]).path + " and " + job_input(files[twice->second]).path +
                    " both hold the year " + std::to_string(years[twice->second].data.file_year) +
                    "; each year may be given once");
        return std::nullopt;
    }
    return years;
}

std::optional<JobYears> read_job_years(const Job& job) {
    JobYears years;
    // front() needs job.files to be non-empty.
    const std::string& file = job.files.front();
    auto data = read_job_year(file, years.year.file_name);
    if (!data) return std::nullopt;
    years.year.take_data(std::move(*data));
    // This keeps the name as given, while reading used the resolved path.
    years.year.file_path = file;
    if (!job.compare.empty()) {
        std::string cmp_name;
        auto cmp = read_job_year(job.compare, cmp_name);
        if (!cmp) return std::nullopt;
        // Without --compare the default CompareYear stays.
        years.compare = compare_from_year(std::move(*cmp), cmp_name);
    }
    return years;
}

std::vector<std::string> job_inputs(const Job& job) {
    // Resolved as the readers resolve them, so the output is checked against the files actually
    // read.
    std::vector<std::string> inputs{job_input(job.files.front()).path};
    if (!job.compare.empty()) inputs.push_back(job_input(job.compare).path);
    return inputs;
}

int job_failure(const std::string& message, int status) {
    std::cerr << "climora: " << message << '\n';
    return status;
}

std::string import_refusal(const std::string& input, const Failure& fault) {
    const std::string where = fault.line > 0 ? input + ", line " + std::to_string(fault.line) : input;
    return where + ": " + fault.reason + "; nothing was written";
}

bool wants_pdf(const std::string& output) { return output_has_suffix(output, ".pdf"); }

}  // namespace climora

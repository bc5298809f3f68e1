#include "cli/year_tools_job.h"

#include <cmath>
#include <optional>
#include <variant>

#include "data/calendar.h"
#include "files/file_names.h"
#include "files/output_target.h"
#include "data/year_check.h"
#include "files/year_file.h"
#include "data/year_normals.h"
#include "data/year_records.h"
#include "data/day_texts.h"
#include "cli/job_files.h"

namespace climora {
namespace {

struct YearAtPath {
    std::string path;
    YearData data;
};

// Reads a year file as every job does (job_input). Nothing when it cannot be read; the reason, with the
// file's name, has gone to err.
std::optional<YearAtPath> read_named(const std::string& chosen, std::ostream& err) {
    const NamedPath named = job_input(chosen);
    Result<YearData> year = read_year_file(named.path);
    if (!year) {
        err << "climora: " << year.reason() << '\n';  // the reason names the file
        return std::nullopt;
    }
    return YearAtPath{named.path, std::move(year).value()};
}

// A year made of many years (normals, records): its option and what it is called in messages.
struct YearOfYears {
    const char* option;
    const char* name;
    YearData (*make)(const std::vector<YearData>& years, int year);
};
constexpr YearOfYears normals_kind{"--normals", "normals", year_normals};
constexpr YearOfYears records_kind{"--records", "records", year_records};

// A second file of the same year would count that year twice in every mean and could hold a record
// against itself.
bool years_distinct(const std::vector<YearAtPath>& years, const YearOfYears& kind, std::ostream& err) {
    for (std::size_t i = 0; i < years.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (years[i].data.file_year == years[j].data.file_year) {
                err << "climora: " << years[j].path << " and " << years[i].path << " both hold the year "
                    << years[i].data.file_year << "; each year may count once in the " << kind.name << '\n';
                return false;
            }
    return true;
}

// Reads every input, then writes the year made of them. All or nothing: the first input that cannot be
// read is named and nothing is written.
int run_year_of_years_job(const YearOfYears& kind, const std::vector<std::string>& inputs, int year,
                          const std::string& output, bool force, std::ostream& err) {
    if (inputs.empty() || output.empty()) {
        err << "climora: " << kind.option << " needs at least one year file and --output\n";
        return 2;
    }
    if (year < min_year || year > max_year) {
        err << "climora: the year of the " << kind.name << " must be a whole year from " << min_year << " to "
            << max_year << '\n';
        return 2;
    }
    std::vector<YearAtPath> years;
    for (const std::string& input : inputs) {
        std::optional<YearAtPath> read = read_named(input, err);
        if (!read) return 1;
        years.push_back(std::move(*read));
    }
    if (!years_distinct(years, kind, err)) return 1;
    std::vector<std::string> paths;
    for (const YearAtPath& y : years) paths.push_back(y.path);
    if (const Status allowed = check_new_output(output, paths, force); !allowed) {
        err << "climora: " << allowed.reason() << '\n';
        return 1;
    }
    std::vector<YearData> data;
    data.reserve(years.size());
    for (YearAtPath& y : years) data.push_back(std::move(y.data));
    // Through the same door as every job's output: "-" is standard output, a pipe is written in place.
    if (const Status written = write_output(output, year_file_text(kind.make(data, year)), paths, force); !written) {
        err << "climora: " << written.reason() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int run_normals_job(const std::vector<std::string>& inputs, int year, const std::string& output, bool force,
                    std::ostream& err) {
    return run_year_of_years_job(normals_kind, inputs, year, output, force, err);
}

int run_records_job(const std::vector<std::string>& inputs, int year, const std::string& output, bool force,
                    std::ostream& err) {
    return run_year_of_years_job(records_kind, inputs, year, output, force, err);
}

int run_check_job(const std::string& file, double spike, std::ostream& out, std::ostream& err) {
    if (!std::isfinite(spike) || spike < 0) {
        err << "climora: --spike needs a number of 0 or more\n";
        return 2;
    }
    const std::optional<YearAtPath> year = read_named(file, err);
    if (!year) return 2;
    const std::vector<Finding> findings = check_year(year->data, spike);
    for (const Finding& f : findings) out << dated_finding(f, year->data.file_year) << '\n';
    return findings.empty() ? 0 : 1;
}

}  // namespace climora

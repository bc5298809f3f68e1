/*
 * Runs the two CSV command-line jobs: exporting a weather year file as CSV text, and importing one
 * year of a station's CSV into a new year file. Both check the output target against the input
 * before writing, so a job never writes over the file it reads. A bad outcome ends the job through
 * job_failure or with 1; a finished job returns 0.
 */
#include "shell/exchange_job.h"

#include <iostream>

#include "data/csv_exchange.h"
#include "data/file_io.h"
#include "data/file_names.h"
#include "data/output_target.h"
#include "data/year_file.h"
#include "shell/job_files.h"

namespace climora {
namespace {

// A station file may hold many years, but one of 16 MiB holds far more rows than a year needs.
constexpr std::string_view too_large_for_a_station_file =
    "the most an import reads; keep the header and the rows of the year to import, and import that";

}  // namespace

int run_export_csv(const Job& job) {
    std::string name;
    // `read_job_year` also fills `name`; a year that cannot be read ends the job with 1.
    const std::optional<YearData> year = read_job_year(job.files.front(), name);
    if (!year) return 1;
    // The input path as it is read, so the output check compares the real file and not the name
    // typed.
    const std::vector<std::string> inputs{name_for_reading(job.files.front()).path};
    if (const Status allowed = check_output_target(job.output, inputs); !allowed) return job_failure(allowed.reason());
    if (const Status written = write_output(job.output, year_csv_text(*year), inputs); !written)
        return job_failure(written.reason());
    return 0;
}

int run_import_csv(const Job& job) {
    const std::string& input = job.files.front();
    // The output is checked before the input is read, with `job.force` passed on, so a refused
    // target costs no reading.
    if (const Status allowed = check_new_output(job.output, {input}, job.force); !allowed)
        return job_failure(allowed.reason());
    // The second argument is the message given when the file passes the size an import reads.
    const Result<std::string> text = read_whole_file(input, too_large_for_a_station_file);
    if (!text) return job_failure(text.reason());
    const Result<CsvImport> result = year_from_csv(*text, job.year, job.station);
    if (!result) {
        const int line = result.failure().line;
        const std::string where = line != no_line ? input + ", line " + std::to_string(line) : input;
        return job_failure(where + ": " + result.reason() + "; nothing was written");
    }
    const CsvImport& imported = *result;
    // As every job writes: "-" is standard output, a pipe or device is written in place.
    if (const Status written = write_output(job.output, year_file_text(imported.data), {input}); !written)
        return job_failure(written.reason());
    // These notes go to standard error after the file is written, and the job still returns 0.
    if (imported.other_year_rows > 0)
        std::cerr << "climora: " << imported.other_year_rows << " rows of other years than " << imported.data.file_year
                  << " were left out; --year chooses the year\n";
    if (imported.notes_cut > 0)
        std::cerr << "climora: " << imported.notes_cut << " notes were cut to " << max_note_length << " characters\n";
    return 0;
}

}  // namespace climora

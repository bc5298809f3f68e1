/*
 * Runs the two CSV jobs that draw nothing: exporting a year file's days as CSV rows, and importing
 * one year of a station's CSV file as a year file, or every year through run_import_csv_years with
 * --all-years. Each job checks its output target before writing anything and returns a failure's
 * reason through job_failure. The input paths are passed to the output checks and writers.
 */
#include "cli/exchange_job.h"

#include <iostream>

#include "exchange/csv_exchange.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "files/output_target.h"
#include "files/year_file.h"
#include "cli/job_files.h"
#include "cli/station_import_job.h"

namespace climora {

int run_export_csv(const Job& job) {
    std::string name;
    const std::optional<YearData> year = read_job_year(job.files.front(), name);
    // A year that cannot be read ends the job with status 1 and no message of this job's own.
    if (!year) return 1;
    const std::vector<std::string> inputs{job_input(job.files.front()).path};
    if (const Status allowed = check_output_target(job.output, inputs, job.force); !allowed)
        return job_failure(allowed.reason());
    if (const Status written = write_output(job.output, year_csv_text(*year), inputs, job.force); !written)
        return job_failure(written.reason());
    return 0;
}

int run_import_csv(const Job& job) {
    if (job.all_years) return run_import_csv_years(job);
    const std::string& input = job.files.front();
    // The target is checked before the input is opened, so a refused output costs no reading of a
    // long station file.
    if (const Status allowed = check_new_output(job.output, {input}, job.force); !allowed)
        return job_failure(allowed.reason());
    // A station's whole history is read a piece at a time, keeping only the year asked for.
    const Result<StationFile> file = StationFile::open(input);
    if (!file) return job_failure(file.reason());
    const Result<CsvImport> result = year_from_csv(file->pieces(), job.year, job.station);
    // The import's failure is put into words by the open station file's refusal().
    if (!result) return job_failure(file->refusal(result.failure()));
    const CsvImport& imported = *result;
    // As every job writes: "-" is standard output, a pipe or device is written in place.
    if (const Status written = write_output(job.output, year_file_text(imported.data), {input}, job.force); !written)
        return job_failure(written.reason());
    // These warnings come only after a successful write and leave the status at 0.
    if (imported.other_year_rows > 0)
        std::cerr << "climora: " << imported.other_year_rows << " rows of other years than " << imported.data.file_year
                  << " were left out; --year chooses the year\n";
    if (imported.notes_cut > 0)
        std::cerr << "climora: " << imported.notes_cut << " notes were cut to " << max_note_length << " characters\n";
    return 0;
}

}  // namespace climora

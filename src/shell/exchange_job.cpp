#include "shell/exchange_job.h"

#include <iostream>
#include <variant>

#include "data/csv_exchange.h"
#include "data/file_io.h"
#include "data/file_names.h"
#include "data/output_target.h"
#include "data/year_file.h"
#include "shell/job_files.h"

namespace climora {

int run_export_csv(const Job& job) {
    std::string name;
    const std::optional<YearData> year = read_job_year(job.files.front(), name);
    if (!year) return 1;
    const std::vector<std::string> inputs{name_for_reading(job.files.front()).path};
    if (std::string refusal = check_output_target(job.output, inputs); !refusal.empty()) return job_failure(refusal);
    if (std::string error = write_output(job.output, year_csv_text(*year), inputs); !error.empty()) return job_failure(error);
    return 0;
}

int run_import_csv(const Job& job) {
    const std::string& input = job.files.front();
    if (std::string refusal = check_new_output(job.output, {input}, job.force); !refusal.empty()) return job_failure(refusal);
    std::string text;
    if (std::string error = read_whole_file(input, text); !error.empty()) return job_failure(input + ": " + error);
    auto result = year_from_csv(text, job.year, job.station);
    if (const auto* error = std::get_if<CsvError>(&result))
        return job_failure(input + ", line " + std::to_string(error->line) + ": " + error->message + "; nothing was written");
    const CsvImport& imported = std::get<CsvImport>(result);
    if (std::string error = write_year_file(job.output, imported.data); !error.empty()) return job_failure(error);
    if (imported.other_year_rows > 0)
        std::cerr << "climora: " << imported.other_year_rows << " rows of other years than " << imported.data.file_year
                  << " were left out; --year chooses the year\n";
    if (imported.notes_cut > 0)
        std::cerr << "climora: " << imported.notes_cut << " notes were cut to " << max_note_length << " characters\n";
    return 0;
}

}  // namespace climora

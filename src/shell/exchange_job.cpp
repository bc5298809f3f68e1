#include "shell/exchange_job.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <variant>

#include "data/csv_exchange.h"
#include "data/file_io.h"
#include "data/file_names.h"
#include "data/year_file.h"
#include "shell/print_job.h"

namespace climora {
namespace {

namespace fs = std::filesystem;

int fail(const std::string& message) {
    std::cerr << "climora: " << message << '\n';
    return 1;
}

// Why a job may not write its output, or an empty text. The input is never written over, whatever the
// names, nor a device, a folder or a file the user may not write; an existing file only when the job
// may replace it.
std::string output_refusal(const std::string& input, const std::string& output, bool may_replace) {
    std::error_code error;
    if (fs::symlink_status(output, error).type() == fs::file_type::not_found) return {};
    if (fs::equivalent(input, output, error)) return output + " is the input file; choose another output";
    if (!may_replace) return output + " exists; --force writes over it";
    // A dangling link is replaced by the file, as saving does; anything else must be an ordinary file.
    const fs::file_type target = fs::status(output, error).type();
    if (target != fs::file_type::regular && target != fs::file_type::not_found) return output + " is not an ordinary file";
    if (target == fs::file_type::regular && ::access(output.c_str(), W_OK) != 0) return output + " may not be written";
    return {};
}

}  // namespace

int run_export_csv(const Job& job) {
    std::string name;
    const std::optional<YearData> year = read_job_year(job.files.front(), name);
    if (!year) return 1;
    if (std::string refusal = output_refusal(name_for_reading(job.files.front()).path, job.output, true); !refusal.empty())
        return fail(refusal);
    if (std::string error = write_file_atomically(job.output, year_csv_text(*year)); !error.empty()) return fail(error);
    return 0;
}

int run_import_csv(const Job& job) {
    const std::string& input = job.files.front();
    if (std::string refusal = output_refusal(input, job.output, job.force); !refusal.empty()) return fail(refusal);
    std::string text;
    if (std::string error = read_whole_file(input, text); !error.empty()) return fail(input + ": " + error);
    auto result = year_from_csv(text, job.year);
    if (const auto* error = std::get_if<CsvError>(&result))
        return fail(input + ", line " + std::to_string(error->line) + ": " + error->message + "; nothing was written");
    const CsvImport& imported = std::get<CsvImport>(result);
    if (std::string error = write_year_file(job.output, imported.data); !error.empty()) return fail(error);
    if (imported.other_year_rows > 0)
        std::cerr << "climora: " << imported.other_year_rows << " rows of other years than " << imported.data.file_year
                  << " were left out; --year chooses the year\n";
    if (imported.notes_cut > 0)
        std::cerr << "climora: " << imported.notes_cut << " notes were cut to " << max_note_length << " characters\n";
    return 0;
}

}  // namespace climora

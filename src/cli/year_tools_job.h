#pragma once
// The year tools run from the command line, without a window:
//   climora --normals A.ftw B.ftw ... --year Y --output NORMALS.ftw [--force]
//   climora --records A.ftw B.ftw ... --year Y --output RECORDS.ftw [--force]
//   climora --check FILE.ftw [--spike N]
// Standard library only, so they start as fast as a small command-line tool.
#include <ostream>
#include <string>
#include <vector>

namespace climora {

// Writes the normals of the input years as a year file of `year`. All or nothing: an input that cannot
// be read is named on `err` and nothing is written; an existing output is kept unless `force` is set,
// and an output that is one of the inputs is never written. Returns 0 on success, 1 when an input could
// not be read or the output not written, 2 for arguments that make no sense.
int run_normals_job(const std::vector<std::string>& inputs, int year, const std::string& output, bool force,
                    std::ostream& err);

// Writes the records of the input years as a year file of `year`, by the same rules as the normals.
int run_records_job(const std::vector<std::string>& inputs, int year, const std::string& output, bool force,
                    std::ostream& err);

// Lists the findings of the quality check of a year file on `out`, one line each: the date as the edit
// screen writes it, two blanks and a sentence. Returns 0 when nothing was found, 1 when something was,
// 2 when the file could not be read or the spike makes no sense.
int run_check_job(const std::string& file, double spike, std::ostream& out, std::ostream& err);

}  // namespace climora

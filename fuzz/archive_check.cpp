#include "exchange/ghcn_daily.h"
#include "exchange/gzip_pieces.h"
#include "files/year_file.h"
#include "fuzz/fuzz_checks.h"
#include "tests/support/text_in_pieces.h"

namespace climora::fuzz {
namespace {

// Small enough that what a fuzzed input unpacks to stays quick to read.
const UnpackLimit fuzz_limit{"station", 1, "more than a fuzzed station"};

// What a reading came to, to compare two readings of one file: the station, its counts and each year's
// file, or the fault.
std::string outcome(const Result<GhcnYears>& read) {
    if (!read) return "line " + std::to_string(read.failure().line) + ": " + read.reason();
    std::string out = read->station + " " + std::to_string(read->flagged) + " " + std::to_string(read->span.first) +
                      "-" + std::to_string(read->span.second) + "\n";
    for (const auto& [year, values] : read->years) out += ghcn_year_file_text(values, GhcnUnits::us);
    return out;
}

}  // namespace

std::string check_archive_import(std::string_view bytes) {
    // As the import reads a file: unpacked on the way when it is packed with gzip.
    const Result<GhcnYears> whole = read_ghcn_daily(unpacked_pieces(one_piece(bytes), fuzz_limit), {});
    if (!whole && (whole.reason().empty() || whole.failure().line < 0))
        return "refused without a reason, or with a line before the first";
    // A file that comes in pieces, however small, is read as the whole text is.
    for (const std::size_t size : {std::size_t{1}, std::size_t{7}, std::size_t{270}})
        if (outcome(read_ghcn_daily(unpacked_pieces(test::in_pieces(std::string(bytes), size), fuzz_limit), {})) !=
            outcome(whole))
            return "read in pieces of " + std::to_string(size) + " bytes it gives another outcome";
    if (!whole) return {};
    for (const auto& [year, values] : whole->years)
        for (const GhcnUnits units : {GhcnUnits::metric, GhcnUnits::us}) {
            // Each year's file is the weather year's, and reads back as it.
            const YearData data = ghcn_year_data(values, units);
            const std::string text = ghcn_year_file_text(values, units);
            if (text != year_file_text(data)) return "the file of " + std::to_string(year) + " is not its weather year's";
            const Result<YearData> back = parse_year_text(text);
            if (!back) return "the file of " + std::to_string(year) + " does not read back: " + back.reason();
            if (std::string field = year_difference(data, *back); !field.empty())
                return "the " + field + " of " + std::to_string(year) + " reads back changed";
        }
    return {};
}

}  // namespace climora::fuzz

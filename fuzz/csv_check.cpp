#include "exchange/csv_exchange.h"
#include "data/text_encoding.h"
#include "files/year_file.h"
#include "fuzz/fuzz_checks.h"
#include "tests/support/text_in_pieces.h"

namespace climora::fuzz {
namespace {

// What an import came to, to compare two readings of one file: the year's file and counts, or the fault.
std::string outcome(const Result<CsvImport>& import) {
    if (!import) return "line " + std::to_string(import.failure().line) + ": " + import.reason();
    return year_file_text(import->data) + std::to_string(import->days) + " " + std::to_string(import->other_year_rows) +
           " " + std::to_string(import->notes_cut);
}

}  // namespace

std::string check_csv_import(std::string_view bytes) {
    // Taking one station's rows refuses with a reason too, or gives a year like any other import.
    const Result<CsvImport> of_station = year_from_csv(bytes, std::nullopt, "a");
    if (!of_station && (of_station.reason().empty() || of_station.failure().line < no_line))
        return "refused a station without a reason, or with a line before the first";
    const Result<CsvImport> first = year_from_csv(bytes, std::nullopt);
    // A file that comes in pieces, however small, is read as the whole text is.
    for (const std::size_t size : {std::size_t{1}, std::size_t{7}})
        if (outcome(year_from_csv(test::in_pieces(std::string(bytes), size), std::nullopt)) != outcome(first))
            return "read in pieces of " + std::to_string(size) + " bytes it gives another year or fault";
    if (!first)
        return first.reason().empty() || first.failure().line < no_line
                   ? "refused without a reason, or with a line before the first"
                   : std::string();
    const YearData& year = first->data;

    // What the import hands to the year file must survive it.
    const Result<YearData> saved = parse_year_text(year_file_text(year));
    if (!saved) return "the imported year does not read back: " + saved.reason();
    if (std::string field = year_difference(year, *saved); !field.empty())
        return "the " + field + " of the imported year reads back changed";

    // Every year at once (which reads the rows of the other years too, so it may refuse one) gives the
    // first year's file as it is alone.
    if (const Result<CsvYears> all = years_from_csv(bytes); all) {
        const auto first_year = all->year_files.find(year.file_year);
        if (first_year == all->year_files.end() || first_year->second != year_file_text(year))
            return "every year at once gives another file of the first year";
    }

    // Export and import again: the same year, through a file that is valid UTF-8.
    const std::string exported = year_csv_text(year);
    if (!is_valid_utf8(exported)) return "the export is not valid UTF-8";
    const Result<CsvImport> second = year_from_csv(exported, year.file_year);
    if (!second)
        return "the export does not import again: line " + std::to_string(second.failure().line) + ": " +
               second.reason();
    if (std::string field = year_difference(year, second->data); !field.empty())
        return "the " + field + " changes through export and import";
    return {};
}

}  // namespace climora::fuzz

#include <variant>

#include "data/csv_exchange.h"
#include "data/year_file.h"
#include "fuzz/fuzz_checks.h"

namespace climora::fuzz {

std::string check_csv_import(std::string_view bytes) {
    // Taking one station's rows refuses with a reason too, or gives a year like any other import.
    const auto of_station = year_from_csv(bytes, std::nullopt, "a");
    if (const auto* error = std::get_if<CsvError>(&of_station); error && (error->message.empty() || error->line < 1))
        return "refused a station without a reason and a line";
    const auto first = year_from_csv(bytes, std::nullopt);
    if (const auto* error = std::get_if<CsvError>(&first))
        return error->message.empty() || error->line < 1 ? "refused without a reason and a line" : std::string();
    const YearData& year = std::get<CsvImport>(first).data;

    // What the import hands to the year file must survive it.
    const ReadResult saved = parse_year_text(year_file_text(year));
    if (const auto* error = std::get_if<ReadError>(&saved)) return "the imported year does not read back: " + error->message;
    if (std::string field = year_difference(year, std::get<YearData>(saved)); !field.empty())
        return "the " + field + " of the imported year reads back changed";

    // Export and import again: the same year.
    const auto second = year_from_csv(year_csv_text(year), year.file_year);
    if (const auto* error = std::get_if<CsvError>(&second))
        return "the export does not import again: line " + std::to_string(error->line) + ": " + error->message;
    if (std::string field = year_difference(year, std::get<CsvImport>(second).data); !field.empty())
        return "the " + field + " changes through export and import";
    return {};
}

}  // namespace climora::fuzz

#include <variant>

#include "data/year_file.h"
#include "fuzz/fuzz_checks.h"

namespace climora::fuzz {
namespace {

// The first field in which two years differ, or an empty text.
std::string difference(const YearData& a, const YearData& b) {
    if (a.file_year != b.file_year) return "year";
    for (int day = 1; day <= max_day_index; ++day) {
        const std::string where = " of day " + std::to_string(day);
        if (a.day_high[day] != b.day_high[day]) return "high" + where;
        if (a.day_low[day] != b.day_low[day]) return "low" + where;
        if (a.day_prec[day] != b.day_prec[day]) return "precipitation" + where;
        if (a.day_note[day] != b.day_note[day]) return "note" + where;
    }
    return {};
}

}  // namespace

std::string check_year_file(std::string_view bytes) {
    const ReadResult first = parse_year_text(bytes);
    if (const auto* error = std::get_if<ReadError>(&first))
        return error->message.empty() ? "refused without a reason" : std::string();
    const YearData& year = std::get<YearData>(first);
    const std::string written = year_file_text(year);
    const ReadResult second = parse_year_text(written);
    if (const auto* error = std::get_if<ReadError>(&second)) return "what was written does not read back: " + error->message;
    if (std::string field = difference(year, std::get<YearData>(second)); !field.empty())
        return "the " + field + " reads back changed";
    if (year_file_text(std::get<YearData>(second)) != written) return "the second writing differs from the first";
    return {};
}

}  // namespace climora::fuzz

/*
 * Checks the year file reader. An accepted year must have valid UTF-8 in every day's high, low and
 * note. Its written text must parse back to an equal year, which must write the same bytes.
 * year_difference names the first differing field for the messages of all the checks.
 */
#include "data/text_encoding.h"
#include "files/year_file.h"
#include "fuzz/fuzz_checks.h"

namespace climora::fuzz {

// Days are walked from 1 upward, and within a day high, low, precipitation, then note, so the
// earliest difference is named; e.g. years differing only in the low of day 3 give "low of day 3".
std::string year_difference(const YearData& a, const YearData& b) {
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

std::string check_year_file(std::string_view bytes) {
    const Result<YearData> first = parse_year_text(bytes);
    if (!first) return first.reason().empty() ? "refused without a reason" : std::string();
    const YearData& year = *first;
    // Texts are held as UTF-8, whatever the file's bytes were.
    for (int day = 1; day <= max_day_index; ++day)
        for (const std::string* text : {&year.day_high[day], &year.day_low[day], &year.day_note[day]})
            if (!is_valid_utf8(*text)) return "a text of day " + std::to_string(day) + " is not valid UTF-8";
    const std::string written = year_file_text(year);
    const Result<YearData> second = parse_year_text(written);
    if (!second) return "what was written does not read back: " + second.reason();
    if (std::string field = year_difference(year, *second); !field.empty())
        return "the " + field + " reads back changed";
    // Writing must be stable: the reread year must write exactly the bytes of the first writing.
    if (year_file_text(*second) != written) return "the second writing differs from the first";
    return {};
}

}  // namespace climora::fuzz

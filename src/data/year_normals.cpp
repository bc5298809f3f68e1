#include "data/year_normals.h"

#include <optional>
#include <string>

#include "data/number_text.h"

namespace climora {
namespace {

// The day index of a calendar day in a year, or nothing when the year has no such day (29 February of
// a common year).
std::optional<int> day_index_in(int year, int month, int day) {
    if (day > month_length(month, year)) return std::nullopt;
    return static_cast<int>(julian_day(month, day, year) - julian_day(1, 1, year)) + 1;
}

// The mean of the temperature texts that hold a value, with one decimal; empty when none does.
class TemperatureMean {
public:
    void add(const std::string& text) {
        if (text.empty()) return;
        sum_ += leading_number(text);
        ++count_;
    }
    std::string text() const { return count_ == 0 ? std::string() : format_pattern(sum_ / count_, "##0.0"); }

private:
    double sum_ = 0;
    int count_ = 0;
};

// The mean amount rounded to hundredths, as the edit screen and the printouts show amounts: a mean of
// three years would otherwise carry fifteen digits into the file.
double mean_amount(double sum, int count) {
    double rounded = 0;
    parse_number(format_pattern(sum / count, "0.00"), rounded);
    return rounded;
}

std::string years_note(int count) { return "normal of " + std::to_string(count) + (count == 1 ? " year" : " years"); }

}  // namespace

YearData year_normals(const std::vector<YearData>& years, int year) {
    YearData normals;
    normals.file_year = year;
    const YearSpan span = year_span(year);
    for (int d = 1; d <= span.day_count; ++d) {
        const Date date = calendar_date(span.first_day + d - 1);
        TemperatureMean high, low;
        double prec_sum = 0;
        int count = 0;
        for (const YearData& source : years) {
            const std::optional<int> i = day_index_in(source.file_year, date.month, date.day);
            if (!i) continue;
            const auto at = static_cast<std::size_t>(*i);
            high.add(source.day_high[at]);
            low.add(source.day_low[at]);
            prec_sum += source.day_prec[at];
            ++count;
        }
        if (count == 0) continue;
        const auto at = static_cast<std::size_t>(d);
        normals.day_high[at] = high.text();
        normals.day_low[at] = low.text();
        normals.day_prec[at] = mean_amount(prec_sum, count);
        normals.day_note[at] = years_note(count);
    }
    return normals;
}

}  // namespace climora

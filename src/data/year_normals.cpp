#include "data/year_normals.h"

#include <string>

#include "data/number_text.h"
#include "data/same_day.h"

namespace climora {
namespace {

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
    const double mean = sum / count;
    double rounded = 0;
    return parse_number(format_pattern(mean, "0.00"), rounded) ? rounded : mean;
}

std::string years_note(int count) { return "normal of " + std::to_string(count) + (count == 1 ? " year" : " years"); }

}  // namespace

YearData year_normals(const std::vector<YearData>& years, int year) {
    return year_by_calendar_day(years, year, [](const std::vector<DayOfYear>& entries, YearData& normals, std::size_t d) {
        TemperatureMean high, low;
        double prec_sum = 0;
        for (const DayOfYear& entry : entries) {
            high.add(entry.year->day_high[entry.index]);
            low.add(entry.year->day_low[entry.index]);
            prec_sum += entry.year->day_prec[entry.index];
        }
        const int count = static_cast<int>(entries.size());
        normals.day_high[d] = high.text();
        normals.day_low[d] = low.text();
        normals.day_prec[d] = mean_amount(prec_sum, count);
        normals.day_note[d] = years_note(count);
    });
}

}  // namespace climora

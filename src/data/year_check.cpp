/*
 * Finds likely typing mistakes in a year's days. check_days runs one DayCheck per day in range,
 * and each appends its day's findings in the order the header lists. A temperature takes part in
 * comparisons only when is_plain_number accepts its text, and a spike compares a value with the
 * same field on the days before and after.
 */
#include "data/year_check.h"

#include <algorithm>
#include <optional>

#include "data/day_texts.h"
#include "data/number_text.h"

namespace climora {
namespace {

// Nothing for a text that is not plain, so "12x" or "-" never enters a comparison, though
// leading_number would read a value from it.
std::optional<double> plain_value(const std::string& text) {
    if (!is_plain_number(text)) return std::nullopt;
    return leading_number(text);
}

// A value as the sentences quote it: as typed for temperatures, shortest form for amounts and gaps.
std::string shown(double value) { return plain_number(value); }

class DayCheck {
public:
    DayCheck(const YearData& year, int day_count, int day, double spike)
        : year_(year), day_count_(day_count), day_(day), spike_(spike) {}

    void run(std::vector<Finding>& out) {
        out_ = &out;
        const auto d = static_cast<std::size_t>(day_);
        const std::string& high = year_.day_high[d];
        const std::string& low = year_.day_low[d];
        const std::optional<double> h = plain_value(high), l = plain_value(low);
        if (h && l && *h < *l) {
            add(DayValue::high, "The high " + high + " is below the low " + low + ".");
            // add has just appended this finding, so it is the last one in out.
            out_->back().also_low = true;
        }
        not_a_number(DayValue::high, "high", high);
        not_a_number(DayValue::low, "low", low);
        if (year_.day_prec[d] < 0)
            add(DayValue::precip, "The precipitation " + shown(year_.day_prec[d]) + " is negative.");
        spike_check(DayValue::high, "high", year_.day_high);
        spike_check(DayValue::low, "low", year_.day_low);
        // The value there is is the one to doubt: the missing one may be missing by right.
        if (!high.empty() && low.empty()) add(DayValue::high, "The day has a high but no low.");
        if (high.empty() && !low.empty()) add(DayValue::low, "The day has a low but no high.");
    }

private:
    void add(DayValue value, std::string sentence) { out_->push_back({day_, std::move(sentence), value}); }

    void not_a_number(DayValue value, const char* what, const std::string& text) {
        if (!text.empty() && !is_plain_number(text))
            add(value, std::string("The ") + what + " \"" + text + "\" is not a plain number.");
    }

    // A value one day out of place stands apart from both neighbours in the same direction; a change of
    // weather that lasts is close to one of them.
    void spike_check(DayValue value, const char* what, const DayArray<std::string>& values) {
        // The first and last days lack a neighbour on one side; day_count_ ends a common year at
        // 365, so entry 366 is never a neighbour.
        if (day_ == 1 || day_ == day_count_) return;
        const auto d = static_cast<std::size_t>(day_);
        const std::optional<double> v = plain_value(values[d]);
        const std::optional<double> before = plain_value(values[d - 1]), after = plain_value(values[d + 1]);
        if (!v || !before || !after) return;
        const char* side = nullptr;
        // Both gaps must exceed spike strictly: with spike 20, before 10, value 35 and after 12
        // give gaps of 25 and 23, "above"; after 20 gives a gap of 15, so nothing.
        if (*v - *before > spike_ && *v - *after > spike_) side = "above";
        if (*before - *v > spike_ && *after - *v > spike_) side = "below";
        if (!side) return;
        add(value, std::string("The ") + what + " " + values[d] + " is more than " + shown(spike_) + " " + side +
                       " both neighbouring days (" + values[d - 1] + " and " + values[d + 1] + ").");
    }

    const YearData& year_;
    int day_count_, day_;
    double spike_;
    std::vector<Finding>* out_ = nullptr;
};

}  // namespace

bool is_plain_number(const std::string& text) {
    // A minus sign counts only as the first character; "-" alone has no digit and is not plain.
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

std::string dated_finding(const Finding& finding, int file_year) {
    // Day index 1 is 1 January of file_year, so the date is the year's first Julian day plus day
    // minus one.
    return date_text(calendar_date(year_span(file_year).first_day + finding.day - 1)) + "  " + finding.sentence;
}

std::vector<Finding> check_year(const YearData& year, double spike) {
    return check_days(year, 1, max_day_index, spike);
}

std::vector<Finding> check_days(const YearData& year, int first, int last, double spike) {
    const int day_count = year_span(year.file_year).day_count;
    std::vector<Finding> findings;
    // The range is clamped to 1 and the year's day count, so check_year's 366 stops at 365 in a
    // common year; first after last gives nothing.
    for (int day = std::max(first, 1); day <= std::min(last, day_count); ++day)
        DayCheck(year, day_count, day, spike).run(findings);
    return findings;
}

}  // namespace climora

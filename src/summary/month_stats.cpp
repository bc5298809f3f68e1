/*
 * Turns one data set's day values into monthly and whole-year figures. set_figures walks the
 * twelve months on the series' own calendar and feeds each day into a MonthTally. Each tally
 * yields its month's MonthFigures and adds its sums, counts and extremes into the year.
 * month_stats does this for the current year, and for the compare year only when one is loaded.
 * The average helpers return nothing where the count they divide by is zero.
 */
#include "summary/month_stats.h"

#include <algorithm>

#include "data/number_text.h"

namespace climora {
namespace {

// The entered values of one kind (highs or lows) in one month.
struct Extremes {
    // The extremes start at the marks so the first value replaces them through max and min. A kind
    // with no entered day keeps its marks.
    double highest = no_highest, lowest = no_lowest, sum = 0;
    int count = 0;

    // An entered text counts even when it holds no number ("-" is 0).
    void add(const std::string& text) {
        // An empty text is no entry, so it neither adds to the sum nor raises the count.
        if (text.empty()) return;
        const double v = leading_number(text);
        sum += v;
        ++count;
        highest = std::max(highest, v);
        lowest = std::min(lowest, v);
    }
    double average() const { return count > 0 ? sum / count : no_average; }
};

// The running figures of one month while its days are added.
struct MonthTally {
    Extremes highs, lows;
    // Both start at 0, so a month without any entries still has precipitation figures of 0.
    double wettest = 0, total = 0;

    void add_day(const std::string& high, const std::string& low, double prec) {
        highs.add(high);
        lows.add(low);
        total += prec;
        wettest = std::max(wettest, prec);
    }

    MonthFigures figures() const {
        MonthFigures m;
        m[Figure::highest_high] = highs.highest;
        m[Figure::average_high] = highs.average();
        m[Figure::lowest_high] = highs.lowest;
        m[Figure::highest_low] = lows.highest;
        m[Figure::average_low] = lows.average();
        m[Figure::lowest_low] = lows.lowest;
        m[Figure::wettest_day] = wettest;
        m[Figure::precip_total] = total;
        m.high_count = highs.count;
        m.low_count = lows.count;
        return m;
    }

    // The year adds the months' sums and counts rather than averaging their averages, so months
    // with more entries weigh more. For example, 31 highs summing to 310 and 28 summing to 112
    // give 422/59.
    void add_into(YearFigures& y) const {
        y.high_sum += highs.sum;
        y.high_count += highs.count;
        y.low_sum += lows.sum;
        y.low_count += lows.count;
        y.precip_total += total;
        y.highest_high = std::max(y.highest_high, highs.highest);
        y.lowest_low = std::min(y.lowest_low, lows.lowest);
        y.wettest_day = std::max(y.wettest_day, wettest);
    }
};

}  // namespace

DaySeries current_series(const YearData& year) { return {year.day_high, year.day_low, year.day_prec, year.file_year}; }

DaySeries compare_series(const CompareYear& compare) {
    return {compare.cmp_high, compare.cmp_low, compare.cmp_prec, compare.cmp_year};
}

SetFigures set_figures(const DaySeries& days) {
    SetFigures set;
    int first = 1;
    for (int m = 1; m <= 12; ++m) {
        const int length = month_length(m, days.year);
        MonthTally tally;
        // Day indexes run on through the year. With 31 days in January, February starts at index
        // 32. The loop also ends at max_day_index.
        for (int i = first; i < first + length && i <= max_day_index; ++i) {
            const auto day = static_cast<std::size_t>(i);
            tally.add_day(days.high[day], days.low[day], days.prec[day]);
        }
        set.months[static_cast<std::size_t>(m)] = tally.figures();
        tally.add_into(set.year);
        first += length;
    }
    return set;
}

std::optional<double> average_temperature(const MonthFigures& month) {
    if (month.high_count == 0 || month.low_count == 0) return std::nullopt;
    return 0.5 * (month[Figure::average_high] + month[Figure::average_low]);
}

std::optional<double> average_high(const YearFigures& year) {
    if (year.high_count == 0) return std::nullopt;
    return year.high_sum / year.high_count;
}

std::optional<double> average_low(const YearFigures& year) {
    if (year.low_count == 0) return std::nullopt;
    return year.low_sum / year.low_count;
}

std::optional<double> average_temperature(const YearFigures& year) {
    const auto high = average_high(year), low = average_low(year);
    if (!high || !low) return std::nullopt;
    return 0.5 * (*high + *low);
}

MonthStats month_stats(const YearData& year, const CompareYear& compare) {
    MonthStats stats;
    stats.of(DataSet::current) = set_figures(current_series(year));
    stats.with_compare = compare.has_compare;
    if (stats.with_compare) stats.of(DataSet::compare) = set_figures(compare_series(compare));
    return stats;
}

}  // namespace climora

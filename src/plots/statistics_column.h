#pragma once
// The value texts of the plot screens' statistics column, one per row, for the figures of one data set:
// the weather plots pass a period's figures, the summary plots a year's. Both records carry the same
// field names, which column_figures reads.
#include <array>
#include <string>
#include <string_view>

namespace climora {

// The rows of the column, top to bottom: five temperature rows, then the wettest day and the total.
enum class StatRow { highest, ave_high, average, ave_low, lowest, high, total };
inline constexpr std::array<StatRow, 7> all_stat_rows{StatRow::highest, StatRow::ave_high, StatRow::average,
                                                      StatRow::ave_low, StatRow::lowest,   StatRow::high,
                                                      StatRow::total};
inline constexpr std::size_t stat_row_count = all_stat_rows.size();

// Where a row's text stands in the column's list of texts, which runs top to bottom.
constexpr std::size_t row_index(StatRow row) { return static_cast<std::size_t>(row); }

constexpr bool is_temperature_row(StatRow row) { return row <= StatRow::lowest; }

// A row's place on the plot screen.
struct StatRowPlace {
    int screen_row;  // character row of the plot screen
    std::string_view label;
};

inline constexpr std::array<StatRowPlace, stat_row_count> stat_row_places{{
    {15, "Highest"}, {16, "Ave High"}, {17, "Average"}, {18, "Ave Low"}, {19, "Lowest"}, {21, "High"}, {22, "Total"},
}};

constexpr const StatRowPlace& place_of(StatRow row) { return stat_row_places[row_index(row)]; }

// What the column reads of a figures record.
struct ColumnFigures {
    double highest_high, lowest_low, wettest_day, high_sum, high_count, low_sum, low_count, precip_total;
};

template <typename Figures>
ColumnFigures column_figures(const Figures& f) {
    return {static_cast<double>(f.highest_high), static_cast<double>(f.lowest_low),
            static_cast<double>(f.wettest_day),  static_cast<double>(f.high_sum),
            static_cast<double>(f.high_count),   static_cast<double>(f.low_sum),
            static_cast<double>(f.low_count),    static_cast<double>(f.precip_total)};
}

// Temperatures as whole numbers ("##0"), "---" where the figure is missing (a highest of -200, a lowest
// of 200, an average over no day); the wettest day with two decimals ("#0.#0") and the total with one
// ("##0.0"), never missing. Each fits its field as the summary table's figures do.
std::array<std::string, stat_row_count> statistics_texts(const ColumnFigures& f);

}  // namespace climora

/*
 * Turns the plot screens into words for a screen reader. plot_screen_items lists ReadItems: a
 * heading, legend lines, a description of the picture, its scales, the cursor readout and a
 * statistics table. readout_sentence gives only the readout, and only while a plot screen is up.
 * The weather plot is described from the year's day arrays over the period held in PlotState; the
 * summary plot is described from MonthStats. Both also describe the compare year when one is
 * loaded, and a missing figure is spoken as "missing".
 */
#include "session/plot_reading.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "data/day_texts.h"
#include "data/figure_marks.h"
#include "data/number_text.h"
#include "plots/plot_scale.h"
#include "plots/statistics_column.h"
#include "session/session.h"
#include "summary/month_stats.h"

namespace climora {
namespace {

// A figure the panel writes as dashes is missing to a reader.
std::string spoken_figure(const std::string& text) { return text == missing_figure_text ? "missing" : text; }

// A figure is missing when it equals its kind's mark, such as no_highest. Otherwise it is shown
// through the pattern, as on the screen.
std::string spoken_figure(double value, double mark, std::string_view pattern) {
    return value == mark ? "missing" : format_pattern(value, pattern);
}

// A value as it was typed or computed, in its shortest form: "14.4", "-2.8".
std::string plain(double value) { return plain_number(value); }

// The span of the values of one kind that a set has in a period, and its wet days.
struct Span {
    // Both stay empty until the first take, and are both set after it.
    std::optional<double> least, most;
    void take(double v) {
        // take(5), take(-2), take(3) leaves least -2 and most 5.
        least = least ? std::min(*least, v) : v;
        most = most ? std::max(*most, v) : v;
    }
};

// A span with no value reads "no highs" or "no lows".
std::string span_words(const Span& span, std::string_view kind) {
    if (!span.least) return "no " + std::string(kind);
    return std::string(kind) + " from " + plain(*span.least) + " to " + plain(*span.most);
}

// Highs, lows and wet days of one set over days first to last, read at the period's day indexes.
std::string period_words(const DayArray<std::string>& highs, const DayArray<std::string>& lows,
                         const DayArray<double>& amounts, int first, int last) {
    // Empty high or low texts are skipped, and the number at the start of each other text is
    // taken. Every amount adds to the total, and only amounts above 0 count as wet days. first and
    // last must be valid day indexes.
    Span high, low;
    int wet_days = 0;
    double total = 0;
    for (int day = first; day <= last; ++day) {
        const auto i = static_cast<std::size_t>(day);
        if (!highs[i].empty()) high.take(leading_number(highs[i]));
        if (!lows[i].empty()) low.take(leading_number(lows[i]));
        if (amounts[i] > 0) ++wet_days;
        total += amounts[i];
    }
    std::string words = span_words(high, "highs") + ", " + span_words(low, "lows") + ", ";
    // Amounts 0, 2.5 and 0 give "1 day with precipitation" followed by the total. A period with no
    // amount above 0 says only "no precipitation".
    if (wet_days == 0) return words + "no precipitation";
    return words + std::to_string(wet_days) + (wet_days == 1 ? " day" : " days") + " with precipitation, " +
           precipitation_text(total) + " in all";
}

// The period by its month or year where it is one, else by its first and last days.
std::string period_name(const Date& first, const Date& last) {
    // Whole months within one year are named shortly: January 1 to December 31 gives "1995", and
    // March 1 to March 31 gives "March 1995". March 1 to April 30 spans two months, so it falls
    // through to the two dates.
    if (first.year == last.year && first.day == 1 && last.day == month_length(last.month, last.year)) {
        if (first.month == 1 && last.month == 12) return std::to_string(first.year);
        if (first.month == last.month)
            return std::string(month_name[static_cast<std::size_t>(first.month)]) + " " + std::to_string(first.year);
    }
    return date_text(first) + " to " + date_text(last);
}

std::string weather_picture(const PlotSession& plots, const WeatherYear& year, const CompareYear& compare) {
    const PlotState& state = plots.state();
    const PeriodStats& stats = plots.period_figures();
    // The name comes from the stats' dates, but the days are read at the state's period indexes.
    std::string words = "Weather plots of " + period_name(stats.period_first_date, stats.period_last_date) + ": " +
                        period_words(year.day_high, year.day_low, year.day_prec, state.period_first,
                                     state.period_last) +
                        ".";
    if (compare.has_compare)
        words += " Compare year " + compare.cmp_name + ": " +
                 period_words(compare.cmp_high, compare.cmp_low, compare.cmp_prec, state.period_first,
                              state.period_last) +
                 ".";
    return words;
}

// The months of one set with its highest high, lowest low and least and most precipitation.
std::string year_words(const SetFigures& set) {
    // warmest and coldest stay 0 until a month has a figure that is not its mark. driest and
    // wettest start at January and compare every month. Strict comparisons keep the earlier month
    // on a tie.
    int warmest = 0, coldest = 0, driest = 1, wettest = 1;
    for (int m = 1; m <= 12; ++m) {
        const MonthFigures& f = set.month(m);
        if (f[Figure::highest_high] != no_highest &&
            (warmest == 0 || f[Figure::highest_high] > set.month(warmest)[Figure::highest_high]))
            warmest = m;
        if (f[Figure::lowest_low] != no_lowest &&
            (coldest == 0 || f[Figure::lowest_low] < set.month(coldest)[Figure::lowest_low]))
            coldest = m;
        if (f[Figure::precip_total] < set.month(driest)[Figure::precip_total]) driest = m;
        if (f[Figure::precip_total] > set.month(wettest)[Figure::precip_total]) wettest = m;
    }
    auto in = [](int month) { return " in " + std::string(month_name[static_cast<std::size_t>(month)]); };
    // A warmest of 0 means no month had a high, so the text says "no highs".
    std::string words = warmest ? "highest high " + plain(set.month(warmest)[Figure::highest_high]) + in(warmest)
                                : std::string("no highs");
    words += coldest ? ", lowest low " + plain(set.month(coldest)[Figure::lowest_low]) + in(coldest)
                     : std::string(", no lows");
    return words + ", monthly precipitation from " + format_pattern(set.month(driest)[Figure::precip_total], "##0.0") +
           in(driest) + " to " + format_pattern(set.month(wettest)[Figure::precip_total], "##0.0") + in(wettest);
}

std::string summary_picture(const PlotSession& plots, const WeatherYear& year, const CompareYear& compare) {
    const MonthStats& stats = plots.month_figures();
    std::string words = "Monthly summary plots of " + std::to_string(year.file_year) + ": " +
                        year_words(stats.of(DataSet::current)) + ".";
    if (stats.with_compare)
        words += " Compare year " + compare.cmp_name + ": " + year_words(stats.of(DataSet::compare)) + ".";
    return words;
}

std::string axis_words(const AxisScale& axis) {
    // The ends and step are rounded to the decimals the axis labels use, so they read as drawn.
    const int decimals = label_decimals(axis);
    return "from " + plain(round_label(axis.low, decimals)) + " to " + plain(round_label(axis.high, decimals)) +
           ", a line every " + plain(round_label(axis.step, decimals));
}

// The scales a drawing of the plots chooses for the ranges now in force.
std::string scale_words(const PlotSession& plots) {
    // This works on a copy, so choosing scales leaves the session's own state untouched.
    PlotState state = plots.state();
    choose_scales(state);
    return "Temperature scale " + axis_words(state.temp_axis) + "; precipitation scale " + axis_words(state.prec_axis) +
           ".";
}

// The statistics column: a row for each of its labels, a column for each year.
ReadItem statistics_item(const PlotSession& plots, const CompareYear& compare) {
    // There is one column for the current year, and a second only when a compare year is in use;
    // the "Compare year" header follows from that second column.
    const bool summary = plots.kind() == PlotKind::summary;
    std::vector<std::array<std::string, stat_row_count>> columns;
    ReadTable table;
    if (summary) {
        const MonthStats& stats = plots.month_figures();
        columns.push_back(statistics_texts(column_figures(stats.of(DataSet::current).year)));
        if (stats.with_compare) columns.push_back(statistics_texts(column_figures(stats.of(DataSet::compare).year)));
    } else {
        const PeriodStats& stats = plots.period_figures();
        columns.push_back(statistics_texts(column_figures(stats.current)));
        if (compare.has_compare) columns.push_back(statistics_texts(column_figures(stats.compare)));
    }
    table.column_headers = {"Current year"};
    if (columns.size() == 2) table.column_headers.emplace_back("Compare year");
    // Each label is prefixed with its kind, and each row takes, from every column, the text at
    // that row's index.
    for (const StatRow row : all_stat_rows) {
        const std::string label(place_of(row).label);
        table.row_headers.push_back((is_temperature_row(row) ? "Temperature " : "Precipitation ") + label);
        std::vector<ReadCell> cells;
        for (const auto& texts : columns) cells.push_back(figure_cell(texts[row_index(row)]));
        table.rows.push_back(std::move(cells));
    }
    return {ReadRole::table, summary ? "Year figures" : "Period figures", {}, std::move(table)};
}

// texts[0] leads, then each year has three texts in turn: high, low and precipitation. A count of
// 7 means the compare year's three start at 4. Precipitation is read as it stands, not through
// spoken_figure.
std::string weather_readout_sentence(const Readout& r) {
    auto day = [&r](std::size_t k) {
        return "high " + spoken_figure(r.texts[k]) + ", low " + spoken_figure(r.texts[k + 1]) + ", precipitation " +
               r.texts[k + 2];
    };
    std::string words = r.texts[0] + ": " + day(1);
    if (r.count == 7) words += "; compare year: " + day(4);
    return words;
}

std::string month_words(const MonthFigures& f) {
    auto group = [&f](const TemperatureGroup& g) {
        return "highest " + spoken_figure(f[g.highest], no_highest, "##0") + ", average " +
               spoken_figure(f[g.average], no_average, "##0") + ", lowest " +
               spoken_figure(f[g.lowest], no_lowest, "##0");
    };
    return "highs: " + group(high_figures) + "; lows: " + group(low_figures) + "; precipitation: wettest day " +
           format_pattern(f[Figure::wettest_day], "0.#0") + ", total " +
           format_pattern(f[Figure::precip_total], "##0.0");
}

std::string summary_readout_sentence(const MonthStats& stats, int month) {
    // The cursor position is clamped, so 0 reads January and 13 reads December.
    const int m = std::clamp(month, 1, 12);
    std::string words =
        std::string(month_name[static_cast<std::size_t>(m)]) + ": " + month_words(stats.of(DataSet::current).month(m));
    if (stats.with_compare) words += "; compare year: " + month_words(stats.of(DataSet::compare).month(m));
    return words;
}

}  // namespace

std::string plot_readout_sentence(const PlotSession& plots) {
    switch (plots.kind()) {
        case PlotKind::weather: return weather_readout_sentence(plots.readout());
        case PlotKind::summary: return summary_readout_sentence(plots.month_figures(), plots.state().cursor_pos);
        case PlotKind::none: break;
    }
    // With no plots up, the sentence is empty.
    return {};
}

std::vector<ReadItem> plot_screen_items(const PlotSession& plots, const WeatherYear& year, const CompareYear& compare) {
    const bool summary = plots.kind() == PlotKind::summary;
    std::vector<ReadItem> items{{ReadRole::heading, summary ? "SUMMARY PLOTS" : "WEATHER PLOTS", {}, {}}};
    // With no plots up, only the heading is listed.
    if (plots.kind() == PlotKind::none) return items;
    items.push_back({ReadRole::text, "Current year: " + year.file_name, "Legend", {}});
    if (compare.has_compare) items.push_back({ReadRole::text, "Compare year: " + compare.cmp_name, "Legend", {}});
    std::string picture = summary ? summary_picture(plots, year, compare) : weather_picture(plots, year, compare);
    items.push_back({ReadRole::text, std::move(picture), "What the plots show", {}});
    items.push_back({ReadRole::text, scale_words(plots), "Scales", {}});
    items.push_back({ReadRole::text, plot_readout_sentence(plots), readout_description, {}});
    items.push_back(statistics_item(plots, compare));
    return items;
}

std::string readout_sentence(const Session& session) {
    const ScreenMode mode = session.shell().screen_mode;
    // Other screens have no readout, so they give an empty text.
    if (mode != ScreenMode::weather_plots && mode != ScreenMode::summary_plots) return {};
    return plot_readout_sentence(session.plots());
}

}  // namespace climora

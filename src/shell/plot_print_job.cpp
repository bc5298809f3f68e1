/*
 * Builds the print routine for a plot print job: either the weather plots of a period, or the
 * monthly summary plots, with the state placed and the axis scales chosen before anything is
 * printed. plot_print_drawing picks the path by kind. For the weather plots, a bad --period or
 * --cursor yields refusal text and no routine. The returned lambda copies the state and figures
 * but holds year and compare by reference.
 */
#include "shell/plot_print_job.h"

#include <array>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "plots/period_stats.h"
#include "plots/plot_printout.h"
#include "plots/plot_scale.h"
#include "summary/month_stats.h"

namespace climora {
namespace {

// Any kind other than summary_kind that reaches plot_print_drawing draws the weather plots.
constexpr std::string_view weather_kind = "plots";
constexpr std::string_view summary_kind = "summary-plots";

// The display period code of a --period word; the month when none is given.
std::optional<int> period_code(const std::string& word) {
    constexpr std::array<std::string_view, 4> words{"week", "month", "quarter", "year"};
    if (word.empty()) return display_period_code::month;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (word == words[i]) return static_cast<int>(i);
    return std::nullopt;
}

// The scales the screen's drawing would choose for the ranges in state.
void choose_scales(PlotState& state) {
    // The precipitation scale always starts at zero; the temperature scale spans the state's
    // range.
    state.temp_axis = nice_scale(temp_steps, state.plot_temp_min, state.plot_temp_max);
    state.prec_axis = nice_scale(prec_steps, 0, state.plot_prec_max);
}

// The weather plots of the job's period.
PlotDrawing weather_drawing(const PlotPrintJob& job, const WeatherYear& year, const CompareYear& compare) {
    const std::optional<int> period = period_code(job.period);
    if (!period) return {{}, "--period wants week, month, quarter or year, not '" + job.period + "'"};
    PlotState state;
    Placement placement = Placement::initial;
    if (!job.cursor.empty()) {
        const std::optional<Date> day = parse_iso_date(job.cursor);
        // Day index counted from 1 at the file's first day: if first_day is the julian day of 1
        // January, then 3 January gives 2 + 1 = 3. A date that does not parse yields 0, which the
        // range check refuses too.
        const long index = day ? julian_day(day->month, day->day, day->year) - year.first_day + 1 : 0;
        if (!day || index < 1 || index > year.day_count)
            return {{}, "--cursor wants a day of " + std::to_string(year.file_year) + " as YYYY-MM-DD, not '" +
                            job.cursor + "'"};
        // With a cursor, the placement ends the period on the cursor day instead of today.
        state.cursor_pos = static_cast<int>(index);
        placement = Placement::end_at_cursor;
    }
    // state goes through period_stats before choose_scales reads its temperature and precipitation
    // ranges.
    const PeriodStats stats = period_stats(year, compare, *period, today(), placement, state);
    choose_scales(state);
    // state and stats are captured by copy, year and compare by reference, so the routine can run
    // after this function returns only while those two live.
    return {[&year, &compare, state, stats](Printer& printer) {
                print_weather_plots(printer, year, compare, state, stats);
            },
            {}};
}

PlotDrawing summary_drawing(const WeatherYear& year, const CompareYear& compare) {
    const MonthStats stats = month_stats(year, compare);
    // The summary state is built from the month figures, the file's year and today's date.
    PlotState state = summary_plot_state(stats, year.file_year, today());
    choose_scales(state);
    return {[&year, &compare, state, stats](Printer& printer) {
                print_summary_plots(printer, year, compare, state, stats);
            },
            {}};
}

}  // namespace

bool is_plot_print_kind(const std::string& kind) { return kind == weather_kind || kind == summary_kind; }

PlotDrawing plot_print_drawing(const PlotPrintJob& job, const WeatherYear& year, const CompareYear& compare) {
    // Only "summary-plots" takes the summary path; every other kind takes the weather path.
    return job.kind == summary_kind ? summary_drawing(year, compare) : weather_drawing(job, year, compare);
}

}  // namespace climora

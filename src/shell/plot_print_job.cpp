#include "shell/plot_print_job.h"

#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "plots/period_stats.h"
#include "plots/plot_printout.h"
#include "plots/plot_scale.h"
#include "shell/plot_job.h"
#include "summary/month_stats.h"

namespace climora {
namespace {

constexpr std::string_view weather_kind = "plots";
constexpr std::string_view summary_kind = "summary-plots";

// The weather plots of the job's period.
PlotDrawing weather_drawing(const PlotPrintJob& job, const WeatherYear& year, const CompareYear& compare) {
    const std::optional<int> period = job.period.empty() ? display_period_code::month : period_code(job.period);
    if (!period) return {{}, "--period takes week, month, quarter or year, not '" + job.period + "'"};
    std::optional<Date> cursor;
    if (!job.cursor.empty()) {
        cursor = parse_iso_date(job.cursor);
        if (!cursor) return {{}, "--cursor takes a date as YYYY-MM-DD, not '" + job.cursor + "'"};
    }
    PlotState state;
    std::string wrong;
    const std::optional<PeriodStats> placed = place_weather_plots(year, compare, *period, cursor, state, wrong);
    if (!placed) return {{}, wrong};
    const PeriodStats stats = *placed;
    choose_scales(state);
    return {[&year, &compare, state, stats](Printer& printer) {
                print_weather_plots(printer, year, compare, state, stats);
            },
            {}};
}

PlotDrawing summary_drawing(const WeatherYear& year, const CompareYear& compare) {
    const MonthStats stats = month_stats(year, compare);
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
    return job.kind == summary_kind ? summary_drawing(year, compare) : weather_drawing(job, year, compare);
}

}  // namespace climora

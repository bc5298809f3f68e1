#include "shell/plot_print_job.h"

#include <array>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/printer_source.h"
#include "plots/period_stats.h"
#include "plots/plot_printout.h"
#include "plots/plot_scale.h"
#include "summary/month_stats.h"

namespace climora {
namespace {

constexpr std::string_view weather_kind = "plots";
constexpr std::string_view summary_kind = "summary-plots";

bool is_pdf_name(const std::string& name) {
    for (const std::string_view tail : {".pdf", ".PDF"})
        if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) return true;
    return false;
}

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
    state.temp_axis = nice_scale(temp_steps, state.plot_temp_min, state.plot_temp_max);
    state.prec_axis = nice_scale(prec_steps, 0, state.plot_prec_max);
}

int fail(const std::string& message, int status) {
    std::cerr << "climora: " << message << '\n';
    return status;
}

// The weather plots' drawing for the job's period, or the exit status of a request that cannot be met.
int weather_drawing(const PlotPrintJob& job, const WeatherYear& year, const CompareYear& compare,
                    std::function<void(Printer&)>& draw) {
    const std::optional<int> period = period_code(job.period);
    if (!period) return fail("--period wants week, month, quarter or year, not '" + job.period + "'", 2);
    PlotState state;
    Placement placement = Placement::initial;
    if (!job.cursor.empty()) {
        const std::optional<Date> day = parse_iso_date(job.cursor);
        const long index = day ? julian_day(day->month, day->day, day->year) - year.first_day + 1 : 0;
        if (!day || index < 1 || index > year.day_count)
            return fail("--cursor wants a day of " + std::to_string(year.file_year) + " as YYYY-MM-DD, not '" +
                            job.cursor + "'",
                        2);
        state.cursor_pos = static_cast<int>(index);
        placement = Placement::end_at_cursor;
    }
    const PeriodStats stats = period_stats(year, compare, *period, today(), placement, state);
    choose_scales(state);
    draw = [&year, &compare, state, stats](Printer& printer) {
        print_weather_plots(printer, year, compare, state, stats);
    };
    return 0;
}

std::function<void(Printer&)> summary_drawing(const WeatherYear& year, const CompareYear& compare) {
    const MonthStats stats = month_stats(year, compare, today());
    PlotState state;
    state.period_first = stats.period_first;
    state.period_last = stats.period_last;
    state.cursor_pos = stats.cursor_pos;
    state.plot_temp_min = stats.plot_temp_min;
    state.plot_temp_max = stats.plot_temp_max;
    state.plot_prec_max = stats.plot_prec_max;
    choose_scales(state);
    return [&year, &compare, state, stats](Printer& printer) { print_summary_plots(printer, year, compare, state, stats); };
}

}  // namespace

bool is_plot_print_kind(const std::string& kind) { return kind == weather_kind || kind == summary_kind; }

int run_plot_print_job(const PlotPrintJob& job, const WeatherYear& year, const CompareYear& compare) {
    if (!is_pdf_name(job.output))
        return fail("the plots print only to PDF: name the output OUT.pdf, not '" + job.output + "'", 2);
    std::function<void(Printer&)> draw;
    if (job.kind == summary_kind) {
        if (!job.period.empty() || !job.cursor.empty())
            return fail("--period and --cursor go with --print plots, not with --print summary-plots", 2);
        draw = summary_drawing(year, compare);
    } else if (const int status = weather_drawing(job, year, compare, draw); status != 0) {
        return status;
    }
    auto printer = pdf_printer(job.output, "Climora " + job.kind + " " + year.file_name);
    draw(*printer);
    printer->end_doc();
    if (!printer->ok()) return fail(job.output + ": the PDF file could not be written", 1);
    return 0;
}

}  // namespace climora

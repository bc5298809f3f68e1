/*
 * Carries one plot screen from opening to drawing and printing. Each opening keeps pointers to the
 * year and compare data, takes the figures and places state_, and then choose_scales fixes the
 * scales. Cursor moves and refresh change state_ and take the figures again. The const members
 * that draw, read out or print work on copies of state_, so they leave the session as it was. A
 * drawing copies state_ into the caller's record, lets the frame write the statistics column's
 * place into it, and then draws the plots; later plots-only drawings and cursor steps start from
 * that record.
 */
#include "plots/plot_session.h"

#include "plots/plot_printout.h"
#include "plots/plot_scale.h"
#include "plots/summary_plots.h"

namespace climora {

Status PlotSession::open_weather(const WeatherYear& year, const CompareYear& compare, Date today,
                                 std::optional<Date> cursor) {
    Placement placement = Placement::initial;
    // Without a cursor day the cursor keeps the position it had, and the period is placed as
    // Placement::initial places it.
    int cursor_pos = state_.cursor_pos;
    if (cursor) {
        // Days count from the year's first day as 1, so the first day gives index 1 and the next
        // day 2. The check runs before any member is set, so a failure leaves year_, compare_ and
        // state_ untouched.
        const long index = julian_day(cursor->month, cursor->day, cursor->year) - year.first_day + 1;
        if (index < 1 || index > year.day_count)
            return Failure{"the day is not in " + std::to_string(year.file_year)};
        cursor_pos = static_cast<int>(index);
        placement = Placement::end_at_cursor;
    }
    year_ = &year;
    compare_ = &compare;
    today_ = today;
    state_.cursor_pos = cursor_pos;
    compute_period(placement);
    kind_ = PlotKind::weather;
    return Done{};
}

void PlotSession::open_weather_days(const WeatherYear& year, const CompareYear& compare, Date today, int first,
                                    int last) {
    year_ = &year;
    compare_ = &compare;
    today_ = today;
    state_.period_first = first;
    state_.period_last = last;
    state_.cursor_pos = last;
    // Placement::unchanged keeps the first and last just written instead of placing a period of
    // the display period's length.
    compute_period(Placement::unchanged);
    kind_ = PlotKind::weather;
}

void PlotSession::open_summary(const WeatherYear& year, const CompareYear& compare, Date today) {
    year_ = &year;
    compare_ = &compare;
    today_ = today;
    // The month figures come first because summary_plot_state reads them. state_ is then replaced
    // whole, so no weather period or cursor from an earlier opening carries over.
    month_stats_ = month_stats(year, compare);
    state_ = summary_plot_state(month_stats_, year.file_year, today);
    climora::choose_scales(state_);
    kind_ = PlotKind::summary;
}

void PlotSession::compute_period(Placement placement) {
    // period_stats takes the period's figures and is given state_ and the placement, which decides
    // where the period stands.
    period_stats_ = period_stats(*year_, *compare_, display_period_, today_, placement, state_);
    // The scales every drawing of these figures chooses, for what reads them without drawing.
    climora::choose_scales(state_);
}

CursorMove PlotSession::move_cursor(int position) {
    state_.cursor_pos = position;
    // The summary returns before the end checks, so its cursor positions 1 and 12 never move a
    // period, although they equal period_first - 1 and period_last + 1 for its period of 2 to 11.
    if (kind_ == PlotKind::summary) return CursorMove::cursor_only;
    if (position == state_.period_first - 1) {
        // One step before the first day: the period now ends at that day.
        state_.cursor_pos += 1;
        compute_period(Placement::end_at_cursor);
        return CursorMove::period;
    }
    if (position == state_.period_last + 1) {
        state_.cursor_pos -= 1;
        compute_period(Placement::start_at_cursor);
        return CursorMove::period;
    }
    // Inside the period only the cursor line moves; state_.cursor_pos already holds the new
    // position.
    return CursorMove::cursor_only;
}

void PlotSession::place_at_cursor() { compute_period(Placement::end_at_cursor); }

void PlotSession::refresh() {
    // On the summary plots the whole opening runs again, so the cursor goes back to today's month
    // or December. With no plots up, nothing happens.
    if (kind_ == PlotKind::summary) open_summary(*year_, *compare_, today_);
    else if (kind_ == PlotKind::weather) compute_period(Placement::unchanged);
}

WeatherPlotData PlotSession::weather_data() const { return {*year_, *compare_, period_stats_, colours_}; }

PlotsDrawn PlotSession::draw(Canvas& canvas, double base_font_size, PlotState& drawn) const {
    // drawn starts as the session's state, and the frame then records the statistics column's
    // place in it for draw_plots to read.
    drawn = state_;
    const PlotLegends legends{year_->file_name, compare_->cmp_name, compare_->has_compare, colours_};
    draw_plot_frame(canvas, kind_ == PlotKind::summary ? PlotScreenKind::summary : PlotScreenKind::weather, legends,
                    base_font_size, drawn);
    return draw_plots(canvas, drawn);
}

PlotsDrawn PlotSession::draw(Canvas& canvas, double base_font_size) const {
    PlotState drawn;
    // The record the drawing fills is dropped, so nothing can be drawn on over this drawing.
    return draw(canvas, base_font_size, drawn);
}

PlotsDrawn PlotSession::draw_plots(Canvas& canvas, PlotState& drawn) const {
    // The period, cursor and ranges now in force, over the statistics column the frame placed.
    PlotState next = state_;
    next.temp_values_x = drawn.temp_values_x;
    next.prec_values_x = drawn.prec_values_x;
    drawn = next;
    if (kind_ == PlotKind::summary) return draw_summary_plots(canvas, drawn, {month_stats_, colours_});
    return draw_weather_plots(canvas, drawn, weather_data());
}

CursorScreen PlotSession::cursor_screen() const {
    if (kind_ == PlotKind::summary) return summary_cursor({month_stats_, colours_});
    return weather_cursor(weather_data());
}

Readout PlotSession::draw_cursor(Canvas& canvas, PlotState& drawn) const {
    // drawn is passed on so that the cursor line recorded there can be moved from where it stands.
    return draw_plot_cursor(canvas, drawn, state_.cursor_pos, cursor_screen());
}

std::vector<CanvasRect> PlotSession::cursor_step_areas(const PlotState& drawn) const {
    return climora::cursor_step_areas(drawn, state_.cursor_pos, cursor_screen());
}

Readout PlotSession::readout() const {
    if (kind_ == PlotKind::summary) return summary_readout(month_stats_, state_.cursor_pos);
    if (kind_ == PlotKind::weather) return weather_readout(weather_data(), state_.cursor_pos);
    // With no plots up the readout is empty.
    return {};
}

PrintRoutine PlotSession::printout() const {
    const WeatherYear& year = *year_;
    const CompareYear& compare = *compare_;
    // The routine copies state and figures but holds year and compare by reference, so it must run
    // while both objects still live.
    if (kind_ == PlotKind::summary)
        return [&year, &compare, state = state_, stats = month_stats_](Printer& printer) {
            print_summary_plots(printer, year, compare, state, stats);
        };
    return [&year, &compare, state = state_, stats = period_stats_](Printer& printer) {
        print_weather_plots(printer, year, compare, state, stats);
    };
}

}  // namespace climora

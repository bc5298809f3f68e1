#pragma once
// One plot screen without its window: which plots are up, where they stand (the plot state), the figures
// they draw from and the display period. The window, the picture export and the plot printouts all go
// through it, so the steps from opening the plots to drawing or printing them exist once.
#include <optional>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "data/compare_year.h"
#include "data/result.h"
#include "data/weather_year.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "plots/period_stats.h"
#include "plots/plot_cursor.h"
#include "plots/plot_screen.h"
#include "plots/plot_state.h"
#include "plots/weather_plots.h"
#include "summary/month_stats.h"

namespace climora {

// Which plot figures are ready to draw.
enum class PlotKind { none = 0, weather = 1, summary = 2 };

// What a move of the cursor moved: only the cursor line, or the weather plots' whole period (pushed one
// step past either end), which needs the plots drawn again.
enum class CursorMove { cursor_only, period };

class PlotSession {
public:
    PlotKind kind() const { return kind_; }
    // Forgets which plots were up (the figures stay until the next opening).
    void close() { kind_ = PlotKind::none; }

    // The length of the weather plots' period, as the settings file keeps it.
    DisplayPeriod display_period() const { return display_period_; }
    void set_display_period(DisplayPeriod period) { display_period_ = period; }
    void set_colours(PlotColours colours) { colours_ = colours; }

    // Opens the weather plots of year, with compare while it holds a compare year. Without a cursor day
    // the period ends today (the year's last or first period in another year), as the Weather Plots
    // command places it; with one it ends at that day, with the cursor on it, as the Display button
    // places it. A cursor day outside the year leaves the session as it was and fails. year and compare
    // are read until the next opening and must outlive it.
    Status open_weather(const WeatherYear& year, const CompareYear& compare, Date today,
                        std::optional<Date> cursor = {});
    // Opens the weather plots of exactly the days first to last (day indexes of year), the cursor on the
    // last: a month or the whole year, as a report shows it, whatever the display period.
    void open_weather_days(const WeatherYear& year, const CompareYear& compare, Date today, int first, int last);
    // Opens the monthly summary plots, with the cursor on today's month in today's year, else December.
    void open_summary(const WeatherYear& year, const CompareYear& compare, Date today);

    // Moves the cursor to a position of its scroll bar, whose range is one step beyond either end of the
    // period. On the weather plots a step past an end moves the period on: it then ends (or starts) at
    // the day the cursor stepped to. The summary plots' cursor walks the months without moving a period.
    CursorMove move_cursor(int position);
    // The Display button: the period of the display period now in force, ending at the cursor day.
    void place_at_cursor();
    // After a compare year was loaded or removed: the figures are taken again, the period stays.
    void refresh();

    // The whole plot screen: the frame with the legends, then the plots. Drawing changes nothing here:
    // drawn takes what the drawing leaves on the canvas (the period and scales drawn, the statistics
    // column's place, the cursor line), which the plots-only drawing and the cursor's steps start from.
    PlotsDrawn draw(Canvas& canvas, double base_font_size, PlotState& drawn) const;
    // A drawing that is not drawn on again (a picture).
    PlotsDrawn draw(Canvas& canvas, double base_font_size) const;
    // The plots of the period now in force under the frame that stands.
    PlotsDrawn draw_plots(Canvas& canvas, PlotState& drawn) const;
    // Moves the drawn cursor line to the cursor position and gives its readout.
    Readout draw_cursor(Canvas& canvas, PlotState& drawn) const;
    // What draw_cursor will change on the canvas.
    std::vector<CanvasRect> cursor_step_areas(const PlotState& drawn) const;
    // The readout of the cursor position, as the panel's labels show it.
    Readout readout() const;
    // The two printed pages of the plots that are up, on the scales a drawing chooses for them, so paper
    // and screen show the same ranges. The routine keeps copies of the state and the figures, and reads
    // year and compare.
    PrintRoutine printout() const;

    // Where the plots stand, with the scales a drawing of the figures now in force chooses.
    const PlotState& state() const { return state_; }
    const PeriodStats& period_figures() const { return period_stats_; }
    const MonthStats& month_figures() const { return month_stats_; }

private:
    void compute_period(Placement placement);
    WeatherPlotData weather_data() const;
    CursorScreen cursor_screen() const;

    PlotKind kind_ = PlotKind::none;
    const WeatherYear* year_ = nullptr;
    const CompareYear* compare_ = nullptr;
    Date today_;
    DisplayPeriod display_period_ = DisplayPeriod::month;
    PlotColours colours_;
    PlotState state_;
    PeriodStats period_stats_;
    MonthStats month_stats_;
};

}  // namespace climora

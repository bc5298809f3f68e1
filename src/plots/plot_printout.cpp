#include "plots/plot_printout.h"

#include <algorithm>
#include <string_view>

#include "data/calendar.h"
#include "data/number_text.h"
#include "data/print_banner.h"
#include "plots/plot_scale.h"
#include "plots/summary_plots.h"

namespace climora {
namespace {

// The page grid and where the drawing stands on it, in page units.
constexpr double units_across = 85;
constexpr double units_down = 60;
constexpr double frame_left = 16.5, frame_top = 7.5, frame_right = 76.5, frame_bottom = 53.5;
constexpr double scale_left = 17.5, scale_width = 58;
constexpr double time_top = 8.5, time_height = 44;
constexpr double bar_start = 17;  // half a unit left of the scale's start, so a zero still shows
constexpr double label_left = 4;
// A time label ends at least this far left of the frame; on paper narrower than the grid's 85 character
// widths (A4 and Letter within their margins) the column moves left to keep it so.
constexpr double label_frame_gap = 0.5;
constexpr double scale_label_top = 6;
constexpr int header_blank_lines = 3;
// The legend samples of the title line: a short line, half a unit clear of the texts either side.
constexpr double sample_gap = 0.5, sample_length = 5, sample_drop = 0.5;
// The summary marks: half the tick length; the sets move this far up (current) and down (compare).
constexpr double summary_half_tick = 0.4;
constexpr double summary_circle = 0.6 * summary_half_tick;
constexpr int summary_month_step = 4;

// The two pens that tell the years apart.
struct Pen {
    int width;
    LineStyle style;
};
constexpr Pen current_pen{2, LineStyle::solid};
constexpr Pen compare_pen{1, LineStyle::dashed};
constexpr Pen frame_pen{3, LineStyle::solid};
constexpr Pen grid_pen{1, LineStyle::dotted};
constexpr Pen thin_pen{1, LineStyle::solid};

// A printer addressed in page units; one page-sized drawing on any paper.
class Page {
public:
    explicit Page(Printer& printer)
        : p_(printer), ux_(printer.page_width() / units_across), uy_(printer.page_height() / units_down) {}

    Printer& printer() { return p_; }
    double ux() const { return ux_; }
    double uy() const { return uy_; }

    void pen(Pen pen) { p_.set_pen(pen.width, pen.style); }
    void line(double x1, double y1, double x2, double y2) { p_.line(x1 * ux_, y1 * uy_, x2 * ux_, y2 * uy_); }
    void point(double x, double y) { p_.point(x * ux_, y * uy_); }
    void circle(double x, double y, double radius_down) { p_.circle(x * ux_, y * uy_, radius_down * uy_); }
    void text_at(double x, double y, std::string_view text) {
        p_.set_pos(x * ux_, y * uy_);
        p_.print(text);
    }

private:
    Printer& p_;
    double ux_, uy_;
};

// x of a value on the page's scale.
double value_x(const AxisScale& scale, double v) {
    return scale_left + scale_width * (v - scale.low) / (scale.high - scale.low);
}

// y of a day of the period (the first at 8.5, the last at 52.5).
double day_y(const PlotState& state, int day) {
    const int span = std::max(1, state.period_last - state.period_first);
    return time_top + time_height * (day - state.period_first) / span;
}

double month_y(int month) { return time_top + summary_month_step * (month - 1); }

void frame_and_grid(Page& page, const AxisScale& scale) {
    page.pen(frame_pen);
    page.printer().box(frame_left * page.ux(), frame_top * page.uy(), frame_right * page.ux(),
                       frame_bottom * page.uy(), false);
    page.pen(grid_pen);
    for (int k = 1; k < scale.count; ++k) {
        const double x = scale_left + scale_width * k / scale.count;
        page.line(x, frame_top, x, frame_bottom);
    }
}

void time_labels(Page& page, const std::vector<TimeLabel>& labels) {
    double widest = 0;
    for (const TimeLabel& label : labels) widest = std::max(widest, page.printer().text_width(label.text) / page.ux());
    const double left = std::max(0.0, std::min(label_left, frame_left - label_frame_gap - widest));
    for (const TimeLabel& label : labels) page.text_at(left, label.top, label.text);
}

void header(Page& page, const WeatherYear& year, const CompareYear& compare) {
    Printer& p = page.printer();
    const std::string banner = "    " + std::string(print_banner);
    std::string files = "    Current File: " + year.file_name;
    if (compare.has_compare) files += ", Compare File: " + compare.cmp_name;
    // The banner and the file names share a line when it fits the page; else the file names take the
    // line below and one blank line less goes before, so the title line still stands where it would.
    const bool one_line = p.text_width(banner + files) <= p.page_width();
    p.set_pos(0, 0);
    for (int i = one_line ? 0 : 1; i < header_blank_lines; ++i) p.end_line();
    if (one_line) {
        p.print(banner + files);
    } else {
        p.print(banner);
        p.end_line();
        p.print(files);
    }
    p.end_line();
}

// A legend sample after the text just printed; the print position comes back to the text line.
void legend_sample(Page& page, double line_top, Pen pen) {
    Printer& p = page.printer();
    const double start = p.x() + sample_gap * page.ux();
    const double y = line_top + sample_drop * page.uy();
    page.pen(pen);
    p.line(start, y, start + sample_length * page.ux(), y);
    p.set_pos(start + (sample_length + sample_gap) * page.ux(), line_top);
}

void title_line(Page& page, std::string_view title, bool has_compare) {
    Printer& p = page.printer();
    const double top = p.y();
    p.set_pos(frame_left * page.ux(), top);
    if (!has_compare) {
        p.print(title);
        return;
    }
    p.print(std::string(title) + " (");
    legend_sample(page, top, current_pen);
    p.print("Current,");
    legend_sample(page, top, compare_pen);
    p.print("Compare)");
}

void scale_labels(Page& page, const AxisScale& scale) {
    const std::vector<double> values = paper_label_values(scale);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string text = paper_label_text(values[i]);
        const double centre = scale_left + scale_width * static_cast<double>(i) / scale.count;
        page.text_at(centre - page.printer().text_width(text) / 2 / page.ux(), scale_label_top, text);
    }
}

// What every page carries around its data, in the order it is printed.
void page_furniture(Page& page, const std::vector<TimeLabel>& labels, const WeatherYear& year,
                    const CompareYear& compare, std::string_view title, const AxisScale& scale) {
    page.pen(thin_pen);
    time_labels(page, labels);
    header(page, year, compare);
    title_line(page, title, compare.has_compare);
    scale_labels(page, scale);
}

// One temperature curve: a point at the first day with a value, then a line to each later day that has
// one, so days without are bridged.
void day_curve(Page& page, const PlotState& state, const DayArray<std::string>& values, int first, int last) {
    if (first == 0) return;
    const auto x_of = [&](int d) { return value_x(state.temp_axis, leading_number(values[static_cast<std::size_t>(d)])); };
    double px = x_of(first), py = day_y(state, first);
    page.point(px, py);
    for (int d = first + 1; d <= last; ++d) {
        if (values[static_cast<std::size_t>(d)].empty()) continue;
        const double x = x_of(d), y = day_y(state, d);
        page.line(px, py, x, y);
        px = x, py = y;
    }
}

void weather_temperature_page(Page& page, const WeatherYear& year, const CompareYear& compare,
                              const PlotState& state, const PeriodStats& period) {
    page.pen(current_pen);
    day_curve(page, state, year.day_high, period.current.first_high_day, period.current.last_high_day);
    day_curve(page, state, year.day_low, period.current.first_low_day, period.current.last_low_day);
    if (compare.has_compare) {
        page.pen(compare_pen);
        day_curve(page, state, compare.cmp_high, period.compare.first_high_day, period.compare.last_high_day);
        day_curve(page, state, compare.cmp_low, period.compare.first_low_day, period.compare.last_low_day);
    }
}

void weather_precipitation_page(Page& page, const WeatherYear& year, const CompareYear& compare,
                                const PlotState& state) {
    const auto bar = [&](double amount, int day, Pen pen) {
        if (amount == 0) return;
        page.pen(pen);
        const double y = day_y(state, day);
        page.line(bar_start, y, value_x(state.prec_axis, amount), y);
    };
    for (int d = state.period_first; d <= state.period_last; ++d) {
        const auto i = static_cast<std::size_t>(d);
        bar(year.day_prec[i], d, current_pen);
        if (compare.has_compare) bar(compare.cmp_prec[i], d, compare_pen);
    }
}

// The sets in printing order, compare year first, each with its pen and its shift down the page.
struct PrintedSet {
    DataSet set;
    Pen pen;
    double offset;
};

std::vector<PrintedSet> printed_sets(bool has_compare) {
    if (!has_compare) return {{DataSet::current, current_pen, 0}};
    return {{DataSet::compare, compare_pen, summary_half_tick}, {DataSet::current, current_pen, -summary_half_tick}};
}

// The ranges of one temperature group (the highs or the lows) of one set down the year, with the line
// through its averages.
void summary_group(Page& page, const AxisScale& scale, const MonthStats& stats, const PrintedSet& ps,
                   const TemperatureGroup& group) {
    const auto [highest, average, lowest] = group;
    bool started = false;
    double last_x = 0, last_y = 0;
    for (int m = 1; m <= 12; ++m) {
        const MonthFigures& f = stats.of(ps.set).month(m);
        const double ym = month_y(m) + ps.offset;
        page.pen(current_pen);
        const bool has_highest = f[highest] != no_highest;
        if (has_highest) {
            const double x = value_x(scale, f[highest]);
            page.line(x, ym - summary_half_tick, x, ym + summary_half_tick);
        }
        if (f[lowest] != no_lowest) {
            const double x = value_x(scale, f[lowest]);
            page.line(x, ym - summary_half_tick, x, ym + summary_half_tick);
            if (has_highest) page.line(value_x(scale, f[highest]), ym, x, ym);
        }
        if (f[average] == no_average) continue;
        const double x = value_x(scale, f[average]);
        page.pen(thin_pen);
        page.circle(x, ym, summary_circle);
        page.pen(ps.pen);
        if (started) page.line(last_x, last_y, x, ym);
        else page.point(x, ym);
        started = true;
        last_x = x, last_y = ym;
    }
}

void summary_temperature_page(Page& page, const PlotState& state, const MonthStats& stats, bool has_compare) {
    for (const PrintedSet& ps : printed_sets(has_compare))
        for (const TemperatureGroup& group : {high_figures, low_figures})
            summary_group(page, state.temp_axis, stats, ps, group);
}

void summary_precipitation_page(Page& page, const PlotState& state, const MonthStats& stats, bool has_compare) {
    for (const PrintedSet& ps : printed_sets(has_compare)) {
        for (int m = 1; m <= 12; ++m) {
            const MonthFigures& f = stats.of(ps.set).month(m);
            const double ym = month_y(m) + ps.offset;
            page.pen(ps.pen);
            page.line(bar_start, ym, value_x(state.prec_axis, f[Figure::precip_total]), ym);
            page.pen(thin_pen);
            page.circle(value_x(state.prec_axis, f[Figure::wettest_day]), ym, summary_circle);
        }
    }
}

std::string padded_date_text(const Date& date) {
    return std::string(month_abbr[static_cast<std::size_t>(date.month)]) + (date.day < 10 ? " " : "") + " " +
           std::to_string(date.day) + ", " + std::to_string(date.year);
}

}  // namespace

std::vector<TimeLabel> period_time_labels(long first_day, int period_first, int period_last) {
    const int span = std::max(0, period_last - period_first);
    const int count = span == 6 ? 7 : 10;
    std::vector<TimeLabel> labels;
    for (int i = 0; i < count; ++i) {
        // Whole days from the period's start, rounded down, as the even fractions fall.
        const long jd = first_day + period_first - 1 + static_cast<long>(span) * i / (count - 1);
        labels.push_back({padded_date_text(calendar_date(jd)), 8.0 + time_height * i / (count - 1)});
    }
    return labels;
}

std::vector<TimeLabel> month_time_labels() {
    std::vector<TimeLabel> labels;
    for (int m = 1; m <= 12; ++m)
        labels.push_back({std::string(month_name[static_cast<std::size_t>(m)]), 8.0 + summary_month_step * (m - 1)});
    return labels;
}

void print_weather_plots(Printer& printer, const WeatherYear& year, const CompareYear& compare,
                         const PlotState& state, const PeriodStats& period) {
    Page page(printer);
    const std::vector<TimeLabel> labels = period_time_labels(year.first_day, state.period_first, state.period_last);

    frame_and_grid(page, state.temp_axis);
    weather_temperature_page(page, year, compare, state, period);
    page_furniture(page, labels, year, compare, "Temperature", state.temp_axis);
    printer.new_page();

    frame_and_grid(page, state.prec_axis);
    weather_precipitation_page(page, year, compare, state);
    page_furniture(page, labels, year, compare, "Precipitation", state.prec_axis);
}

void print_summary_plots(Printer& printer, const WeatherYear& year, const CompareYear& compare,
                         const PlotState& state, const MonthStats& stats) {
    Page page(printer);
    const bool has_compare = stats.with_compare;
    const std::vector<TimeLabel> labels = month_time_labels();

    frame_and_grid(page, state.temp_axis);
    summary_temperature_page(page, state, stats, has_compare);
    page_furniture(page, labels, year, compare, "Temperature", state.temp_axis);
    printer.new_page();

    frame_and_grid(page, state.prec_axis);
    summary_precipitation_page(page, state, stats, has_compare);
    page_furniture(page, labels, year, compare, "Precipitation", state.prec_axis);
}

}  // namespace climora

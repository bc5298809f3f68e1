#include "plots/plot_scale.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/number_text.h"
#include "plots/plot_layout.h"

namespace climora {
namespace {

// The decimal logarithm as ln(x) / ln(10), not std::log10: at exact powers of ten the two can differ in
// the last bit (ln(1000) / ln(10) is just below 3), and the chosen unit, hence the scale, follows that.
double log10_by_ln(double x) { return std::log(x) / std::log(10.0); }

// Magnitudes beyond this are clamped: no temperature or amount comes near it, and it keeps the unit,
// raised tenfold per pass, far from overflowing.
constexpr double max_magnitude = 1e15;
// Limits this close together are taken as equal: a narrower range has no round step a double can hold.
constexpr double min_relative_width = 1e-12;
// The unit loop ends after a pass or two for any sound range; this only bounds it.
constexpr int max_passes = 40;

struct Request {
    double n, low, high;
};

// Turns any request into one the algorithm is defined for: n at least 1, both limits finite, low below
// high and the larger magnitude above zero. A sound request passes unchanged.
Request sound_request(double n, double low, double high) {
    if (!std::isfinite(n) || n < 1) n = 1;
    // A missing limit takes the other one's value; with neither, the range is the empty range at 0.
    if (!std::isfinite(low) && !std::isfinite(high)) low = high = 0;
    else if (!std::isfinite(low)) low = high;
    else if (!std::isfinite(high)) high = low;
    low = std::clamp(low, -max_magnitude, max_magnitude);
    high = std::clamp(high, -max_magnitude, max_magnitude);
    // A reversed range still asks for both values to be shown.
    if (low > high) std::swap(low, high);
    if (high - low <= std::fabs(high) * min_relative_width) {
        // An empty range reaches a tenth of the value below it, so the value stands at the top edge:
        // 70 gives 63 to 70, -10 gives -11 to -10, and 0 (with no magnitude to take a tenth of) -1 to 0.
        if (high > 0) low = 0.9 * high;
        else if (high < 0) low = 1.1 * high;
        else low = -1;
    }
    return {n, low, high};
}

// The step nearest the approximate interval among 1, 2, 5 and 10 times its power of ten, with the
// geometric means of neighbours as the decision points.
double round_step(double approx) {
    const double power = std::pow(10.0, std::floor(log10_by_ln(approx)));
    const double b = approx / power;
    double factor = 10;
    if (b < std::sqrt(50.0)) factor = 5;
    if (b < std::sqrt(10.0)) factor = 2;
    if (b < std::sqrt(2.0)) factor = 1;
    return factor * power;
}

}  // namespace

AxisScale nice_scale(double n, double low, double high) {
    const Request req = sound_request(n, low, high);
    // The work is done in units of a power of ten, raised until both limits are below 10 units.
    double unit = std::pow(10.0, std::floor(log10_by_ln(std::max(std::fabs(req.low), std::fabs(req.high)))));
    for (int pass = 1;; ++pass) {
        const double r1 = req.low / unit;
        const double r2 = req.high / unit;
        const double approx = (r2 - r1) / req.n;
        const double tolerance = 0.025 * approx;
        const double step = round_step(approx);
        // Limits on whole multiples of the step; a limit within the tolerance of the next multiple
        // inwards takes that one, so the data may poke slightly out of the band.
        double m1 = std::floor(r1 / step);
        if (std::fabs((m1 + 1) - r1 / step) < tolerance) m1 += 1;
        double m2 = std::floor(r2 / step) + 1;
        if (std::fabs((r2 / step + 1) - m2) < tolerance) m2 -= 1;
        // Both tolerance moves together could meet on a very short range; a band needs one step at least.
        if (m2 <= m1) m2 = m1 + 1;
        const double lower = m1 * step;
        const double upper = m2 * step;
        if ((std::fabs(lower) < 10 && std::fabs(upper) < 10) || pass == max_passes)
            return {unit * lower, unit * upper, unit * step, static_cast<int>(m2 - m1)};
        unit *= 10;
    }
}

void choose_scales(PlotState& state) {
    state.temp_axis = nice_scale(temp_steps, state.plot_temp_min, state.plot_temp_max);
    state.prec_axis = nice_scale(prec_steps, 0, state.plot_prec_max);
}

double month_x(double month) { return month_x_origin + (temp_band.right - temp_band.left) * month / 12; }

double day_x(const PlotState& state, double day) {
    const double slots = state.period_last - state.period_first + 0.5;
    return temp_band.left + (temp_band.right - temp_band.left) * (day - state.period_first + 0.25) / slots;
}

double temp_y(const PlotState& state, double value) {
    const AxisScale& s = state.temp_axis;
    return temp_band.bottom - temp_band.height() * (value - s.low) / (s.high - s.low);
}

double prec_y(const PlotState& state, double value) {
    const AxisScale& s = state.prec_axis;
    return prec_band.bottom - prec_band.height() * (value - s.low) / (s.high - s.low);
}

double round_label(double value, int decimals) {
    const double shift = std::pow(10.0, decimals);
    return std::floor(value * shift + 0.5) / shift;
}

int label_decimals(const AxisScale& scale) {
    // Steps are 1, 2 or 5 times a power of ten, so the power alone tells the decimals; the small allowance
    // keeps a step of 0.1 held as 0.09999... from asking for one more.
    constexpr int usual = 2, finest = 15;
    if (!(scale.step > 0) || !std::isfinite(scale.step)) return usual;
    const int power = static_cast<int>(std::floor(log10_by_ln(scale.step) + 1e-9));
    return std::clamp(-power, usual, finest);
}

std::vector<double> axis_label_values(const AxisScale& scale) {
    const int decimals = label_decimals(scale);
    std::vector<double> values;
    double v = round_label(scale.high, decimals);
    for (int i = 0; i <= scale.count; ++i) {
        values.push_back(v);
        v = round_label(v - scale.step, decimals);
    }
    return values;
}

std::vector<double> paper_label_values(const AxisScale& scale) {
    const int decimals = label_decimals(scale);
    std::vector<double> values;
    for (int i = 0; i <= scale.count; ++i) values.push_back(round_label(scale.low + scale.step * i, decimals));
    return values;
}

std::string axis_label_text(double value) { return number_text(value); }

std::string paper_label_text(double value) {
    std::string text = number_text(value);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

}  // namespace climora

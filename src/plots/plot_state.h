#pragma once
// Where the plot screens stand: the shown period, the cursor, the value ranges the axes must cover and
// the scales chosen for them. The plot session holds where the plots stand; the weather plots' placement
// and the monthly summary figures set it, the printed plots read it. A drawing works on a copy kept
// beside its canvas, into which it writes what it drew: the scales, the statistics column's place and the
// cursor line, which the cursor's later steps start from.
namespace climora {

// One band's scale: the values at its lower and upper edges, the grid step and the number of steps.
struct AxisScale {
    double low = 0;
    double high = 1;
    double step = 1;
    int count = 1;
    friend bool operator==(const AxisScale&, const AxisScale&) = default;
};

struct PlotState {
    // First and last day index of the shown period (the summary plots use 2 and 11, so that the
    // cursor's range of period_first - 1 to period_last + 1 covers the twelve months).
    int period_first = 1;
    int period_last = 31;
    // The day index (or month) under the cursor, and where the cursor line stands on the canvas.
    int cursor_pos = 1;
    int drawn_cursor_pos = 1;
    // The value ranges the scales must cover.
    double plot_temp_max = 90;
    double plot_temp_min = 30;
    double plot_prec_max = 0.25;
    // The scales chosen by the last drawing; the cursor and the printed plots use them as they stand.
    AxisScale temp_axis;
    AxisScale prec_axis;
    // Where the statistics column's value areas begin (weather plots), recorded by the frame.
    double temp_values_x = 0;
    double prec_values_x = 0;
};

}  // namespace climora

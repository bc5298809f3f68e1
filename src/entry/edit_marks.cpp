/*
 * Looks up a day's quality findings by binary search over findings kept in day order, tells which
 * fields they doubt and writes the day's sentence on character row 25.
 */
#include "entry/edit_marks.h"

#include <algorithm>

#include "data/text_encoding.h"
#include "entry/edit_state.h"
#include "screen/cells.h"
#include "screen/screen_fonts.h"

namespace climora {
namespace {

constexpr double line_row = 25, line_col = 3;
// The line spans the canvas, from under the shadow to below the canvas's foot.
constexpr double line_top = (line_row - 1) * cell_height, line_bottom = line_top + cell_height + 4;
// The sentence stops two cells short of the canvas's right edge.
constexpr double line_right = 640 - cell_width * 2;

auto findings_of(const std::vector<Finding>& findings, int day) {
    // equal_range compares both ways, finding to day and day to finding, so the comparer needs
    // both overloads; the findings must be in day order.
    struct ByDay {
        bool operator()(const Finding& a, int b) const { return a.day < b; }
        bool operator()(int a, const Finding& b) const { return a < b.day; }
    };
    return std::equal_range(findings.begin(), findings.end(), day, ByDay{});
}

}  // namespace

Field field_of_value(DayValue value) {
    switch (value) {
        case DayValue::high: return Field::high;
        case DayValue::low: return Field::low;
        case DayValue::precip: return Field::precip;
    }
    return Field::high;
}

bool doubts(const std::vector<Finding>& findings, int day, Field field) {
    const auto [first, last] = findings_of(findings, day);
    return std::any_of(first, last, [field](const Finding& f) {
        // A finding marked also_low doubts the Low cell as well as the field of its own value.
        return field_of_value(f.value) == field || (f.also_low && field == Field::low);
    });
}

std::string finding_line(const std::vector<Finding>& findings, int day) {
    const auto [first, last] = findings_of(findings, day);
    if (first == last) return {};
    // For example, three findings on a day give the first one's sentence followed by "(and 2
    // more)".
    const auto more = last - first - 1;
    if (more == 0) return first->sentence;
    return first->sentence + " (and " + std::to_string(more) + " more)";
}

void draw_finding_line(Canvas& canvas, const std::string& sentence, double base_font_size) {
    // The band is wiped even for an empty sentence, so moving to a day without findings clears the
    // line left by the previous day.
    canvas.box(0, line_top, 640, line_bottom, canvas.background(), true);
    if (sentence.empty()) return;
    use_screen_font(canvas, base_font_size, false);
    const double room = line_right - cell_x(line_col);
    put_text(canvas, Colour::red, line_row, line_col,
             cut_to_width(sentence, room, [&](std::string_view text) { return canvas.text_width(text); }));
}

}  // namespace climora

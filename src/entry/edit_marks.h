#pragma once
// What the quality check says of the days the edit screen shows: the values it doubts are drawn in the
// warning colour, and the current day's finding is written on the free line below the rows, so a typing
// mistake shows while it can still be mended.
#include <string>
#include <vector>

#include "data/year_check.h"
#include "entry/edit_state.h"
#include "platform/canvas.h"

namespace climora {

inline const std::vector<Finding> no_findings;

// The colour of a value the check doubts: it stands out from the white of the others on their black.
inline constexpr Colour doubtful_value_colour = Colour::yellow;

// The edit screen's field of a day value.
Field field_of_value(DayValue value);

// Whether a finding (findings in day order) is about field 1-4 of a day.
bool doubts(const std::vector<Finding>& findings, int day, Field field);

// The sentence for a day: its first finding's, saying how many more there are; empty for none.
std::string finding_line(const std::vector<Finding>& findings, int day);

// Writes the line under the rows panel's shadow (character row 25), wiping what stood there.
void draw_finding_line(Canvas& canvas, const std::string& sentence, double base_font_size);

}  // namespace climora

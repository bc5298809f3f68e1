/*
 * Reads and writes one cell of a year by field and day, and keeps two stacks of steps. record
 * pushes a change onto the done stack; undo and redo move the top step from one stack to the other
 * and put its before or after value back into the year.
 */
#include "entry/edit_history.h"

#include "entry/edit_state.h"

namespace climora {

CellValue cell_value(const YearData& year, Field field, int day) {
    const auto d = static_cast<std::size_t>(day);
    switch (field) {
        case Field::high: return {year.day_high[d]};
        case Field::low: return {year.day_low[d]};
        // A Precip value holds only its amount and leaves its text empty, so comparing two of them
        // compares the amounts.
        case Field::precip: return {{}, year.day_prec[d]};
        default: return {year.day_note[d]};
    }
}

void put_cell_value(YearData& year, Field field, int day, const CellValue& value) {
    const auto d = static_cast<std::size_t>(day);
    switch (field) {
        case Field::high: year.day_high[d] = value.text; break;
        case Field::low: year.day_low[d] = value.text; break;
        case Field::precip: year.day_prec[d] = value.amount; break;
        default: year.day_note[d] = value.text; break;
    }
}

void EditHistory::record(int day, Field field, const CellValue& before, const CellValue& after) {
    if (before == after) return;
    done_.push_back({day, field, before, after});
    // Dropping the undone steps keeps a redo from replaying an older change over this one.
    undone_.clear();
}

std::optional<EditStep> EditHistory::undo(YearData& year) { return take_step(done_, undone_, year, false); }

std::optional<EditStep> EditHistory::redo(YearData& year) { return take_step(undone_, done_, year, true); }

std::optional<EditStep> EditHistory::take_step(std::vector<EditStep>& from, std::vector<EditStep>& to, YearData& year,
                                               bool forward) {
    if (from.empty()) return std::nullopt;
    EditStep step = std::move(from.back());
    from.pop_back();
    put_cell_value(year, step.field, step.day, forward ? step.after : step.before);
    to.push_back(step);
    return step;
}

void EditHistory::clear() {
    done_.clear();
    undone_.clear();
}

}  // namespace climora

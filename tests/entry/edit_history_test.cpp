/*
 * Checks that EditHistory, fed each cell's value before and after a change, lets undo put back the
 * before values latest first and redo put the after values back. Each call returns the step's day
 * and field. A change recorded after an undo drops the undone steps, and clear empties both
 * directions without touching the year.
 */
#include "entry/edit_history.h"

#include <gtest/gtest.h>

#include "entry/edit_state.h"

namespace climora {
namespace {

TEST(EditHistory, UndoAndRedoWalkTheStoredChangesOfCells) {
    YearData year;
    year.day_high[5] = "50";
    year.day_prec[6] = 0.125;
    EditHistory history;
    // The after value is read back from the year once stored, so the history holds what the cell
    // now has.
    auto store = [&](int day, Field f, const CellValue& value) {
        const CellValue before = cell_value(year, f, day);
        put_cell_value(year, f, day, value);
        history.record(day, f, before, cell_value(year, f, day));
    };
    store(5, Field::high, {"55"});
    // Four stores leave three steps: the fourth undo finds nothing.
    store(5, Field::high, {"55"});  // stored again unchanged: no step
    store(6, Field::precip, {{}, 1.5});
    store(6, Field::note, {"fog"});

    std::optional<EditStep> step = history.undo(year);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->day, 6);
    EXPECT_EQ(step->field, Field::note);
    EXPECT_EQ(year.day_note[6], "");
    step = history.undo(year);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->field, Field::precip);
    EXPECT_DOUBLE_EQ(year.day_prec[6], 0.125);
    step = history.undo(year);
    ASSERT_TRUE(step);
    EXPECT_EQ(year.day_high[5], "50");
    EXPECT_FALSE(history.undo(year)) << "nothing before the first step";

    step = history.redo(year);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->day, 5);
    EXPECT_EQ(year.day_high[5], "55");
    // A new change drops what was undone: the precipitation and note steps cannot come back.
    store(7, Field::low, {"-2"});
    EXPECT_FALSE(history.redo(year));
    EXPECT_DOUBLE_EQ(year.day_prec[6], 0.125);
    ASSERT_TRUE(history.undo(year));
    EXPECT_EQ(year.day_low[7], "");

    history.clear();
    EXPECT_FALSE(history.undo(year));
    EXPECT_FALSE(history.redo(year));
    EXPECT_EQ(year.day_high[5], "55");
}

}  // namespace
}  // namespace climora

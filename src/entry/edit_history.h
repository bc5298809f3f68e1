#pragma once
// The undo history of the edit screen. A step is one stored change of a cell: the day, the field, and
// its value before and after. Taking a step back or forward puts that value into the year again.
#include <optional>
#include <string>
#include <vector>

#include "data/weather_year.h"
#include "entry/edit_state.h"

namespace climora {

// What a cell holds: the text of a High, Low or Note, or the amount of a Precip.
struct CellValue {
    std::string text;
    double amount = 0;
    friend bool operator==(const CellValue&, const CellValue&) = default;
};

CellValue cell_value(const YearData& year, Field field, int day);
void put_cell_value(YearData& year, Field field, int day, const CellValue& value);

struct EditStep {
    int day = 1;
    Field field = Field::high;
    CellValue before, after;
};

class EditHistory {
public:
    // Records a stored change; a store that left the cell as it was is no step. A new step drops the
    // steps that were undone.
    void record(int day, Field field, const CellValue& before, const CellValue& after);
    // Puts back the value before the last step and gives the step, so the screen can go to its cell;
    // nothing when there is no step to undo.
    std::optional<EditStep> undo(YearData& year);
    // Puts again the value after the last undone step; nothing when there is none.
    std::optional<EditStep> redo(YearData& year);
    void clear();

private:
    // Moves the last step of `from` onto `to`, putting its value after (forward) or before it.
    static std::optional<EditStep> take_step(std::vector<EditStep>& from, std::vector<EditStep>& to, YearData& year,
                                             bool forward);

    std::vector<EditStep> done_;
    std::vector<EditStep> undone_;
};

}  // namespace climora

#pragma once
// The two years the save loop alternates, full enough that a save takes more than one write.
#include <string>

#include "data/weather_year.h"

namespace climora::test {

inline YearData save_loop_year(int which) {
    YearData year;
    year.file_year = 2001 + which;
    for (int day = 1; day <= max_day_index; ++day) {
        year.day_high[day] = std::to_string(10 + which + day % 20);
        year.day_low[day] = std::to_string(which - day % 7);
        year.day_prec[day] = 0.25 * (day % 5 + which);
        year.day_note[day] = std::string(30, which ? 'b' : 'a');
    }
    return year;
}

}  // namespace climora::test

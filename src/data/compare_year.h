#pragma once
// The second year laid over the plots and the table. Index i of the arrays is day index i of cmp_year.
#include <string>

#include "data/weather_year.h"

namespace climora {

struct CompareYear {
    bool has_compare = false;  // while a compare year is loaded
    std::string cmp_name;
    int cmp_year = 0;
    int cmp_day_count = 365;
    DayArray<std::string> cmp_high{};
    DayArray<std::string> cmp_low{};
    DayArray<double> cmp_prec{};
};

// A year file that was read whole, taken as the loaded compare year under the given short name. Its
// notes are dropped; its day count follows its own calendar, whatever the current year is.
CompareYear compare_from_year(YearData data, std::string name);

}  // namespace climora

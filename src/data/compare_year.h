#pragma once
// The second year laid over the plots and the table. Index i of the arrays is day index i of cmp_year.
#include <string>

#include "data/weather_year.h"

namespace climora {

struct CompareYear {
    int has_compare = 0;  // 1 while a compare year is loaded
    std::string cmp_name;
    int cmp_year = 0;
    int cmp_day_count = 365;
    DayArray<std::string> cmp_high{};
    DayArray<std::string> cmp_low{};
    DayArray<double> cmp_prec{};
};

}  // namespace climora

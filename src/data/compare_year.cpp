/*
 * Moves a whole year's highs, lows and amounts into a compare year, with the name given and a day
 * count taken from year_span of the file's own year.
 */
#include "data/compare_year.h"

#include <utility>

namespace climora {

CompareYear compare_from_year(YearData data, std::string name) {
    CompareYear compare;
    compare.has_compare = true;
    compare.cmp_name = std::move(name);
    compare.cmp_year = data.file_year;
    compare.cmp_day_count = year_span(data.file_year).day_count;
    compare.cmp_high = std::move(data.day_high);
    compare.cmp_low = std::move(data.day_low);
    compare.cmp_prec = std::move(data.day_prec);
    return compare;
}

}  // namespace climora

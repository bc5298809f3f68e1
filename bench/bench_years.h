#pragma once
// A year with every day filled in, for benchmarks that should meet the most work a year can bring.
#include <string>

#include "data/weather_year.h"

namespace climora::bench {

inline WeatherYear full_year(int year, const std::string& name) {
    WeatherYear data;
    data.set_year(year);
    data.file_name = name;
    for (int i = 1; i <= max_day_index; ++i) {
        data.day_high[i] = std::to_string(10 + (i * 7 + year) % 25) + ".5";
        data.day_low[i] = std::to_string((i + year) % 12 - 3);
        data.day_prec[i] = (i % 7) * 0.35;
    }
    return data;
}

}  // namespace climora::bench

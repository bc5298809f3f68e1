#pragma once
// A real year of the test data (tests/data), read as the program opens it, for the tests that draw,
// print or publish real weather.
#include <string>

#include "data/weather_year.h"
#include "files/year_file.h"

namespace climora::test {

// The fixture `name` (without ".ftw") as the year in memory, under that name. One that cannot be read
// throws, which fails the test that asked for it.
inline WeatherYear fixture_year(const std::string& name) {
    WeatherYear year;
    year.take_data(read_year_file(std::string(CLIMORA_TEST_DATA) + "/" + name + ".ftw").value());
    year.file_name = name;
    return year;
}

}  // namespace climora::test

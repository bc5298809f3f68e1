#include "entry/log_printout.h"

namespace climora {

std::vector<std::string> weather_log_lines(const WeatherYear&) { return {}; }

}  // namespace climora

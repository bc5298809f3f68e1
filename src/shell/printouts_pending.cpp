// The printouts' line builders live with their screens; these stand in until those land.
#include "shell/printouts.h"

namespace climora {

std::vector<std::string> weather_log_lines(const WeatherYear&) { return {}; }
std::vector<std::string> summary_table_lines(const WeatherYear&, const CompareYear&) { return {}; }

}  // namespace climora

#include "summary/table_printout.h"

namespace climora {

std::vector<std::string> summary_table_lines(const WeatherYear&, const CompareYear&) { return {}; }

}  // namespace climora

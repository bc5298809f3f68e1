#pragma once
// The plot screens as a reader hears them: the picture cannot be read, so a few sentences say what it
// shows (the period, the ranges of the highs and lows, the wet days), which scales it is drawn on, and
// what the cursor reads out; the statistics column is a table like the one on the screen.
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "data/weather_year.h"
#include "plots/plot_session.h"
#include "session/screen_reading.h"

namespace climora {

std::vector<ReadItem> plot_screen_items(const PlotSession& plots, const WeatherYear& year, const CompareYear& compare);

// The readout of the cursor as one sentence; empty while no plots are up.
std::string plot_readout_sentence(const PlotSession& plots);

}  // namespace climora

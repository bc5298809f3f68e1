// The Print button of the plot screens: the temperature and the precipitation page of the plots that are
// up, drawn on the printer the user chooses with the scales the screen drew last.
#include "plots/plot_printout.h"
#include "shell/frm_weather.h"

namespace climora {

void frmWeather::print_plots() {
    if (on_summary_plots()) {
        print_document("Climora summary plots " + year_.file_name,
                       [this](Printer& printer) { print_summary_plots(printer, year_, compare_, plot_, month_stats_); },
                       "The summary plots could not be printed.");
    } else {
        print_document("Climora weather plots " + year_.file_name,
                       [this](Printer& printer) { print_weather_plots(printer, year_, compare_, plot_, period_stats_); },
                       "The weather plots could not be printed.");
    }
}

}  // namespace climora

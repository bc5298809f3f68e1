// The Print button of the plot screens: the temperature and the precipitation page of the plots that are
// up, drawn on the printer the user chooses with the scales the screen drew last.
#include "shell/frm_weather.h"

namespace climora {

void frmWeather::print_plots() {
    if (on_summary_plots())
        print_document("Climora summary plots " + year_.file_name, plots_.printout(),
                       "The summary plots could not be printed.");
    else
        print_document("Climora weather plots " + year_.file_name, plots_.printout(),
                       "The weather plots could not be printed.");
}

}  // namespace climora

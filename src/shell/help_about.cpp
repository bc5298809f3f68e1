// Help contents and the About window.
#include "shell/frm_weather.h"

namespace climora {

void frmWeather::mnuHelpContents_Click() {}

void frmWeather::mnuHelpAbout_Click() {}

}  // namespace climora

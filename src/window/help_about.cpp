// The Help menu: the help window at its contents, and the About window, both through the session.
#include "window/frm_weather.h"
#include "window/qt_program_windows.h"

namespace climora {

void frmWeather::show_help() { apply(session_.show_help()); }

void frmWeather::show_about() { apply(session_.show_about()); }

void frmWeather::set_url_opener(UrlOpener opener) { program_windows_->set_url_opener(std::move(opener)); }

}  // namespace climora

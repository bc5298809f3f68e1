// The Help menu: the help window at its contents, and the About window.
#include <QFileInfo>

#include "window/frm_about.h"
#include "window/frm_weather.h"
#include "window/help_window.h"

namespace climora {

void frmWeather::show_help() {
    const std::string& path = session_.folders().help_file;
    const QFileInfo page(QString::fromStdString(path));
    if (path.empty() || !page.isFile() || !page.isReadable()) {
        dialogs_->message("The help file of Climora could not be opened. It should be here:\n\n" + path +
                              "\n\nInstalling Climora again puts it back.",
                          "Climora Help", Icon::exclamation, Buttons::ok);
        return;
    }
    if (!help_window) help_window = new HelpWindow(this);
    help_window->show_contents(QString::fromStdString(path));
}

void frmWeather::show_about() {
    frmAbout about(this, *dialogs_, open_url_);
    about.exec();
}

}  // namespace climora

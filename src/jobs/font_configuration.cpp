#include "jobs/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace climora {

FontConfigurationPreload::FontConfigurationPreload() {
    try {
        // The configuration becomes fontconfig's current one, which Qt's font database then takes as it is.
        loader_ = std::thread([] { static_cast<void>(FcInit()); });
    } catch (const std::system_error&) {
        // no second thread: Qt loads the configuration when it needs it
    }
}

void FontConfigurationPreload::wait() {
    if (loader_.joinable()) loader_.join();
}

}  // namespace climora

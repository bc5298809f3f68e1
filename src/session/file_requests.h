#pragma once
// The file dialogs the session shows for weather files: a name typed without its extension is given
// ".ftw", when opening as when saving.
#include <string>

#include "platform/dialogs.h"

namespace climora {

inline const FileRequest open_weather_request{"Load Weather File", "Weather Files (*.ftw)", "*.ftw", "ftw", false, false};
inline const FileRequest load_compare_request{"Load Compare File", "Weather Files (*.ftw)", "*.ftw", "ftw", false, false};

// Save offers the year's own name; an existing file is replaced only after the user said so.
inline FileRequest save_weather_request(const std::string& file_name) {
    return {"Save Weather File", "Weather Files (*.ftw)", file_name + ".ftw", "ftw", true, true};
}

}  // namespace climora

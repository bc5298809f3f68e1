#pragma once
// Where the program finds its own files and keeps its settings. The window takes these as values, so
// tests point them at a temporary folder; qt/default_folders.h finds the real ones.
#include <string>

namespace climora {

struct AppFolders {
    std::string program_dir;    // the executable's folder
    std::string settings_file;  // climor35.ini
    std::string help_file;      // the help page shipped with the program
};

inline constexpr const char* settings_file_name = "climor35.ini";

}  // namespace climora

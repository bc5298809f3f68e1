#pragma once
// Where the program finds its own files and keeps its settings. The window takes these as values, so
// tests point them at a temporary folder; qt/default_folders.h finds the real ones.
#include <string>
#include <string_view>

namespace climora {

struct AppFolders {
    std::string program_dir;    // the executable's folder
    std::string settings_file;  // climor35.ini
    std::string help_file;      // the help page: a file, or a resource compiled into the program
    std::string recovery_dir;   // where recovery copies of unsaved years live; empty turns them off
    // Why there is no recovery_dir when the user should hear of it (no HOME); empty when there is one, or
    // when the copies are off on purpose (tests).
    std::string recovery_problem = {};
};

inline constexpr const char* settings_file_name = "climor35.ini";

// The settings file stays beside the program when the program's folder is writable, except in the
// system's own folders (/usr and below): those hold what packages installed, and a package manager
// removes only that, so a settings file written there by root would outlive the program.
inline bool settings_beside_program(std::string_view program_dir, bool writable) {
    return writable && program_dir != "/usr" && !program_dir.starts_with("/usr/");
}

// The help page travels inside the executable, so a copied or installed program always has it.
inline constexpr const char* help_page_resource = ":/climora/climora-help.html";

}  // namespace climora

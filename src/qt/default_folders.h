#pragma once
#include "platform/folders.h"

namespace climora {

// The settings file lies in the program's folder when that folder is writable (and not a system
// folder, settings_beside_program), else in the user's configuration folder; the help page is looked
// for beside the executable, then in the installed data folder. Needs a running QCoreApplication.
AppFolders default_folders();

}  // namespace climora

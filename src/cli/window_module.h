#pragma once
// The window is a module of its own (libclimora-window.so, which brings Qt's widgets), loaded only when
// the command line asks for the window, so a job without one never loads the widgets. The module holds
// its own copies of the static libraries it shares with the program: everything the window starts from
// comes through run_window, none of it from the program's globals.
#include "cli/command_line.h"

namespace climora {

struct WindowModule {
    // Makes the application object (the window's QApplication) and runs the window until it is closed;
    // returns the process exit status. argc and argv are main's, for Qt's own options.
    int (*run_window)(const CommandLine& line, int& argc, char** argv);
};

// The module's file name, found as modules/program_module.h says.
inline constexpr const char* window_module_file = "libclimora-window.so";

// The program's side: loads the module and runs the window; a missing or broken module is said on stderr
// and gives status 1.
int start_window(const CommandLine& line, int& argc, char** argv);

}  // namespace climora

// The module's one exported symbol.
extern "C" const climora::WindowModule* climora_window_module();

// The program's side of the window module.
#include <iostream>
#include <string>

#include "qt/program_module.h"
#include "shell/window_module.h"

namespace climora {

int start_window(const CommandLine& line, int& argc, char** argv) {
    std::string why_not;
    // A null module means the window module could not be opened. why_not then holds the reason
    // printed below, and the program returns 1 instead of running the window.
    const WindowModule* module = open_program_module<WindowModule>(window_module_file, "climora_window_module", why_not);
    if (!module) {
        std::cerr << "climora: the window cannot be started: " << why_not << '\n';
        return 1;
    }
    return module->run_window(line, argc, argv);
}

}  // namespace climora

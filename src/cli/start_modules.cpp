// The program's side of its modules: the window, and the jobs that draw.
#include <iostream>
#include <string>

#include "modules/program_module.h"
#include "cli/drawing_module.h"
#include "cli/window_module.h"

namespace climora {
namespace {

// Runs `run` of the module's table; a module that cannot be opened is said on stderr, as what cannot be
// done and why, and gives status 1.
template <class Table, class Run>
int run_in_module(const char* file, const char* entry, const char* cannot, const Run& run) {
    std::string why_not;
    const Table* module = open_program_module<Table>(file, entry, why_not);
    if (!module) {
        std::cerr << "climora: " << cannot << ": " << why_not << '\n';
        return 1;
    }
    return run(*module);
}

}  // namespace

int start_window(const CommandLine& line, int& argc, char** argv) {
    return run_in_module<WindowModule>(window_module_file, "climora_window_module", "the window cannot be started",
                                       [&](const WindowModule& module) { return module.run_window(line, argc, argv); });
}

int run_drawing_job(const CommandLine& line, int& argc, char** argv) {
    return run_in_module<DrawingModule>(drawing_module_file, "climora_drawing_module", "the job cannot draw",
                                        [&](const DrawingModule& module) { return module.run_job(line, argc, argv); });
}

}  // namespace climora

// climora: the window, or one job made without one.
#include <iostream>

#include "files/output_target.h"
#include "cli/command_line.h"
#include "cli/window_module.h"

int main(int argc, char** argv) {
    // First of all: a stream the caller closed must not become a file the program opens.
    climora::guard_standard_streams();
    const climora::CommandLine line = climora::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.outcome) {
        case climora::CommandLine::Outcome::help:
        case climora::CommandLine::Outcome::version: std::cout << line.message; return 0;
        case climora::CommandLine::Outcome::error: std::cerr << line.message; return 2;
        case climora::CommandLine::Outcome::job: return climora::run_command_line_job(line, argc, argv);
        case climora::CommandLine::Outcome::window: return climora::start_window(line, argc, argv);
    }
    return 2;
}

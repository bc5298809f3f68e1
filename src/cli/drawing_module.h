#pragma once
// The jobs that draw (the pictures, the report, the site, printouts to PDF) run in a module of their own,
// libclimora-drawing.so, which brings QtGui and the fonts: the program itself links no Qt at all, so a job
// that draws nothing (an import, a CSV file, a printout as text, the year tools) starts as a small
// command-line tool does. As the window module does, the module holds its own copies of the static
// libraries it shares with the program, and everything a job starts from comes through run_job.
#include "cli/command_line.h"

namespace climora {

struct DrawingModule {
    // Makes the application object a drawing job needs (a headless QGuiApplication) and runs the job of
    // the command line, as the module's own table of jobs has it; returns the process exit status.
    int (*run_job)(const CommandLine& line, int& argc, char** argv);
};

// The module's file name, found as modules/program_module.h says.
inline constexpr const char* drawing_module_file = "libclimora-drawing.so";

// The program's side: loads the module and runs the job; a missing or broken module is said on stderr
// and gives status 1.
int run_drawing_job(const CommandLine& line, int& argc, char** argv);

}  // namespace climora

// The module's one exported symbol.
extern "C" const climora::DrawingModule* climora_drawing_module();

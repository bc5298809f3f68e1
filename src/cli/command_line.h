#pragma once
// The command line: the window with a year to open, or one job that runs without a window. Every job is
// one row of a table of kinds; adding a job is adding a row and the function that runs it.
#include <span>
#include <string>
#include <vector>

#include "cli/job.h"

namespace climora {

// The options a job may take besides the one that names it.
enum JobOption : unsigned {
    opt_output = 1u << 0,
    opt_compare = 1u << 1,
    opt_year = 1u << 2,
    opt_force = 1u << 3,
    opt_period = 1u << 4,
    opt_cursor = 1u << 5,
    opt_size = 1u << 6,
    opt_spike = 1u << 7,
    opt_station = 1u << 8,
    opt_differences = 1u << 9,
    opt_all_years = 1u << 10,
    opt_units = 1u << 11,
};

// Whether a job draws: printing to PDF and drawing pictures need fonts, and so a (headless)
// QGuiApplication, which the drawing module (drawing_module.h) makes; the rest run in the program itself,
// which loads no Qt. Only the window makes a QApplication.
enum class JobGui { none, for_pdf_output, always };

struct JobKind {
    const char* action;     // the option naming the job, without dashes: "print", "export", "import"
    const char* name;       // its value, "log" or "csv"; "" for an option that takes none
    const char* arguments;  // what follows in the usage line: "FILE.ftw --output OUT.csv"
    const char* summary;    // one line for the help text
    unsigned options;       // the JobOption bits it takes
    unsigned required;      // the bits it cannot do without
    int min_files, max_files;
    JobGui gui;
    // nullptr for a job that always draws: its code is the drawing module's alone, so the program does not
    // link it, and the module has the runner.
    JobRunner run;
};

std::span<const JobKind> job_kinds();

struct CommandLine {
    enum class Outcome { window, job, help, version, error };
    Outcome outcome = Outcome::window;
    std::string window_path;         // the year to open at start; empty for none
    const JobKind* kind = nullptr;  // with Outcome::job
    Job job;
    std::string message;             // the help text, the version line, or what is wrong (status 2)
};

// Reads the arguments after the program's name, as the system passed them. No application object is
// needed, so the caller can start the one the outcome needs.
CommandLine parse_command_line(const std::vector<std::string>& arguments);

// Runs a job: in the program, or in the drawing module when it draws; returns the process exit status.
int run_command_line_job(const CommandLine& line, int& argc, char** argv);

}  // namespace climora

/*
 * Turns the program's arguments into a CommandLine: a year to open in the window, help or version
 * text, an error, or one job taken from the table of kinds; it also runs such a job.
 * CommandLineReader declares help, version, one option per action and one per option_specs row,
 * and hands them to parse_options. From that parse it picks the single kind asked for, lets each
 * option's store function judge and keep its value in the Job, and checks the number of files. The
 * usage lines and the help text are built from the same two tables.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "data/calendar.h"
#include "data/year_check.h"
#include "cli/drawing_module.h"
#include "cli/exchange_job.h"
#include "cli/job_files.h"
#include "cli/option_parser.h"
#include "cli/print_job.h"
#include "cli/station_import_job.h"
#include "cli/year_tools_job.h"

namespace climora {
namespace {

// Normals lists --year among its required bits, so on a line from parse_command_line take_options
// has already stored a year here.
int normals_kind(const Job& job) {
    return run_normals_job(job.files, job.year.value_or(0), job.output, job.force, std::cerr);
}

int records_kind(const Job& job) {
    return run_records_job(job.files, job.year.value_or(0), job.output, job.force, std::cerr);
}

int check_kind(const Job& job) {
    // The check kind takes exactly one file, so front() is that file; without --spike the
    // default_spike threshold applies.
    return run_check_job(job.files.front(), job.spike.value_or(default_spike), std::cout, std::cerr);
}

// The most year files a job of many years reads: several centuries.
constexpr int max_years_of_a_job = 2000;

// Every job the command line runs. The usage lines and the help text are made from this table.
constexpr JobKind kinds[] = {
    {"print", "log", "FILE.ftw [--force] --output OUT.pdf|OUT.txt", "print the weather log of FILE.ftw, 46 days a page",
     opt_output | opt_force, opt_output, 1, 1, JobGui::for_pdf_output, run_print_log},
    {"print", "table", "FILE.ftw [--compare CMP.ftw [--differences]] [--force] --output OUT.pdf|OUT.txt",
     "print the monthly summary table of FILE.ftw", opt_output | opt_compare | opt_differences | opt_force, opt_output,
     1, 1, JobGui::for_pdf_output, run_print_table},
    {"print", "plots", "FILE.ftw [--compare CMP.ftw] [--period P] [--cursor YYYY-MM-DD] [--force] --output OUT.pdf",
     "print the weather plots of a period of FILE.ftw: temperature and precipitation, a page each",
     opt_output | opt_compare | opt_period | opt_cursor | opt_force, opt_output, 1, 1, JobGui::for_pdf_output,
     run_print_plots},
    {"print", "summary-plots", "FILE.ftw [--compare CMP.ftw] [--force] --output OUT.pdf",
     "print the monthly summary plots of FILE.ftw: temperature and precipitation, a page each",
     opt_output | opt_compare | opt_force, opt_output, 1, 1, JobGui::for_pdf_output, run_print_summary_plots},
    {"export", "csv", "FILE.ftw [--force] --output OUT.csv",
     "write the days of FILE.ftw as CSV rows: date,high,low,precipitation,note", opt_output | opt_force, opt_output, 1,
     1, JobGui::none, run_export_csv},
    {"export", "weather-plots",
     "FILE.ftw [--compare CMP.ftw] [--period week|month|quarter|year] [--cursor YYYY-MM-DD] [--size WxH] [--force] "
     "--output OUT.png|OUT.svg",
     "draw the weather plots of FILE.ftw as a PNG or SVG picture (1280x700 unless --size says): a month (or --period) "
     "ending today, or ending at the --cursor day with the cursor on it",
     opt_output | opt_compare | opt_period | opt_cursor | opt_size | opt_force, opt_output, 1, 1, JobGui::always,
     nullptr},
    {"export", "summary-plots", "FILE.ftw [--compare CMP.ftw] [--size WxH] [--force] --output OUT.png|OUT.svg",
     "draw the monthly summary plots of FILE.ftw as a PNG or SVG picture (1280x700 unless --size says)",
     opt_output | opt_compare | opt_size | opt_force, opt_output, 1, 1, JobGui::always, nullptr},
    {"export", "report", "FILE.ftw [--compare CMP.ftw] [--force] --output DIR",
     "write FILE.ftw as a web page: DIR/index.html with the monthly summary table, the plots as SVG pictures "
     "and the daily log; a folder that holds files is refused without --force",
     opt_output | opt_compare | opt_force, opt_output, 1, 1, JobGui::always, nullptr},
    {"import", "csv", "STATION.csv (--output YEAR.ftw [--year Y] | --all-years --output DIR) [--station NAME] [--force]",
     "make a year file of a station's CSV file; its columns are found by name. With --all-years every year it "
     "holds goes into DIR as STATION-YYYY.ftw",
     opt_output | opt_year | opt_station | opt_force | opt_all_years, opt_output, 1, 1, JobGui::none, run_import_csv},
    {"import", "ghcn",
     "STATION.dly|STATION.csv (--year Y --output YEAR.ftw | --all-years --output DIR) [--units metric|us] "
     "[--station ID] [--force]",
     "make year files of a station's file of the public daily climate archive (GHCN-Daily), in its fixed-width "
     "(.dly) or its CSV form, also packed with gzip (.gz) as the archive publishes them: the highs, lows and "
     "amounts, with trace, snowfall and snow depth in the note; "
     "values that failed the archive's checks are left empty. With --all-years every year goes into DIR as ID-YYYY.ftw",
     opt_output | opt_year | opt_all_years | opt_units | opt_station | opt_force, opt_output, 1, 1, JobGui::none,
     run_import_ghcn},
    {"print", "years", "A.ftw B.ftw ... [--force] --output OUT.pdf|OUT.txt",
     "print the years side by side, one line each: days, mean high and low, extremes, totals and the wettest "
     "day, then the means and the records",
     opt_output | opt_force, opt_output, 1, max_years_of_a_job, JobGui::for_pdf_output, run_print_years},
    {"export", "site", "A.ftw B.ftw ... [--force] --output DIR",
     "write the years as one web site: DIR/index.html with the table of the years and two pictures across "
     "them, DIR/YYYY/ the report of each year beside the normals, DIR/normals/ and DIR/records/",
     opt_output | opt_force, opt_output, 1, max_years_of_a_job, JobGui::always, nullptr},
    {"normals", "", "A.ftw B.ftw ... --year Y --output NORMALS.ftw [--force]",
     "write a year file whose every day is the mean of that date over the years given",
     opt_output | opt_year | opt_force, opt_output | opt_year, 1, 1000, JobGui::none, normals_kind},
    {"records", "", "A.ftw B.ftw ... --year Y --output RECORDS.ftw [--force]",
     "write a year file whose every day holds the highest high, the lowest low and the largest amount of that "
     "date over the years given, and a note naming the year of each",
     opt_output | opt_year | opt_force, opt_output | opt_year, 1, 1000, JobGui::none, records_kind},
    {"check", "", "FILE.ftw [--spike N]",
     "list the values of a year that look like typing mistakes; status 1 when there are any", opt_spike, 0, 1, 1,
     JobGui::none, check_kind},
};

using Store = std::string (*)(Job&, const std::string&);

// A row's position in option_specs fixes its declared index (first_spec_ plus the row), and the
// reader's lookups depend on that order.
struct OptionSpec {
    JobOption bit;
    const char* name;
    const char* value_name;  // nullptr for an option without a value
    const char* description;
    Store store;  // keeps the value in the job; returns what is wrong with it, or an empty text
};

// Accepts only a base-10 integer that fills the whole text and lies from min_year to max_year.
// E.g. "2024x" stops at x and is refused, and so is "", which strtol would read as 0 with nothing
// left over.
std::string store_whole_year(Job& job, const std::string& value) {
    char* end = nullptr;
    const long year = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || year < min_year || year > max_year)
        return "a whole year from " + std::to_string(min_year) + " to " + std::to_string(max_year);
    job.year = static_cast<int>(year);
    return {};
}

// The whole text must be a finite number above 0: "0", "-2", "inf", "nan" and "3mm" are refused,
// while "1e1" gives 10.
std::string store_positive_number(Job& job, const std::string& value) {
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0' || !std::isfinite(number) || number <= 0) return "a number above 0";
    job.spike = number;
    return {};
}

// Declared after the action options in this order; take_options reports the first problem in this
// order, and help_text lists the options in it.
const OptionSpec option_specs[] = {
    {opt_output, "output", "OUT",
     "where the job writes; a printout goes to a PDF file (.pdf) or to plain text (any other name), one line "
     "per printed line and a form feed line between pages; - is standard output",
     [](Job& job, const std::string& value) { job.output = value; return std::string(); }},
    {opt_compare, "compare", "CMP.ftw", "set this year beside the current one",
     [](Job& job, const std::string& value) { job.compare = value; return std::string(); }},
    {opt_year, "year", "Y", "the calendar year to take (else the year of the first row)", store_whole_year},
    {opt_force, "force", nullptr,
     "write over an output file that holds a weather year, over any output file that exists for the jobs that "
     "make year files, or a report into a folder that holds files",
     [](Job& job, const std::string&) { job.force = true; return std::string(); }},
    {opt_period, "period", "week|month|quarter|year", "the period of the plots, a month when not given; without --cursor it ends today (or is the year's last or first)",
     [](Job& job, const std::string& value) { job.period = value; return std::string(); }},
    {opt_cursor, "cursor", "YYYY-MM-DD", "the day the plot cursor stands on",
     [](Job& job, const std::string& value) { job.cursor = value; return std::string(); }},
    {opt_size, "size", "WIDTHxHEIGHT", "the picture's size in pixels",
     [](Job& job, const std::string& value) { job.size = value; return std::string(); }},
    {opt_spike, "spike", "N", "how far a value may stand from both neighbours' values", store_positive_number},
    {opt_station, "station", "NAME",
     "take the rows of this station (in any case) from a file of several, named in a column station, location or "
     "name (or the archive's station id)",
     [](Job& job, const std::string& value) {
         // The value is stored before it is judged; an empty name returns the refusal, which ends
         // the reading with an error.
         job.station = value;
         return value.empty() ? std::string("a station's name") : std::string();
     }},
    {opt_all_years, "all-years", nullptr, "import every year of the input into the --output folder",
     [](Job& job, const std::string&) { job.all_years = true; return std::string(); }},
    {opt_units, "units", "metric|us",
     "degrees Celsius and millimetres with one decimal (metric, the default), or whole degrees Fahrenheit and "
     "inches with two decimals (us)",
     [](Job& job, const std::string& value) {
         // Only the exact texts metric and us pass; "Metric" ends the reading with an error.
         job.units = value;
         return value == "metric" || value == "us" ? std::string() : std::string("metric or us");
     }},
    {opt_differences, "differences", nullptr,
     "show each figure of the current year minus the compare year's, in place of the two",
     [](Job& job, const std::string&) { job.differences = true; return std::string(); }},
};

// The option naming a kind, as usage lines and messages show it: "--print log", or only
// "--normals" when the kind's name is empty.
std::string form_of(const JobKind& kind) {
    std::string form = std::string("--") + kind.action;
    if (*kind.name) form += std::string(" ") + kind.name;
    return form;
}

// Whether any row of kinds lists this option bit; help_text leaves out options that no job takes.
bool some_kind_takes(unsigned bit) {
    for (const JobKind& kind : kinds)
        if (kind.options & bit) return true;
    return false;
}

// One entry of the help text: the name in a column of its own (starting at `column`, counted from 0), the
// words after it wrapped at 100 characters under one another.
std::string help_entry(const std::string& name, const std::string& words, std::size_t column) {
    constexpr std::size_t width = 100;
    std::string out = "  " + name;
    // Pads the name out to the column, or gives it two blanks when it reaches past it; e.g. "
    // --year Y" (10 characters) with column 30 is padded to 30.
    out.resize(std::max(column, out.size() + 2), ' ');
    std::size_t line_start = 0, start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos) end = words.size();
        // Wraps before a word when the line, counted from line_start, would reach 100 characters
        // with it. The first word never wraps, so it always stays beside the name, and the blank
        // after the previous word becomes the newline.
        if (start > 0 && out.size() - line_start + (end - start) >= width) {
            out.back() = '\n';
            line_start = out.size();
            out += std::string(column, ' ');
        }
        out += words.substr(start, end - start) + ' ';
        start = end + 1;
    }
    // Turns the blank after the last word into the line's end; with no words at all, the padding's
    // last blank becomes the newline.
    out.back() = '\n';
    return out;
}

// Every entry is gathered first, so that the column can be set from the longest name among jobs,
// options and FILE.ftw before any entry is laid out.
std::string help_text() {
    // Every entry's name with its words, in the order the text gives them.
    std::vector<std::pair<std::string, std::string>> jobs, options;
    for (const JobKind& kind : kinds) jobs.emplace_back(form_of(kind), kind.summary);
    for (const OptionSpec& spec : option_specs) {
        if (!some_kind_takes(spec.bit)) continue;
        std::string option = std::string("--") + spec.name;
        if (spec.value_name) option += std::string(" ") + spec.value_name;
        options.emplace_back(option, spec.description);
    }
    options.emplace_back("-h, --help", "show this text");
    options.emplace_back("-v, --version", "show the version");
    const std::pair<std::string, std::string> file{
        "FILE.ftw", "open this weather year at start (all arguments joined by blanks form the path)"};
    // One column for all the words: two blanks after the longest name.
    std::size_t longest = file.first.size();
    for (const auto* list : {&jobs, &options})
        for (const auto& entry : *list) longest = std::max(longest, entry.first.size());
    // Two leading blanks, the longest name, then two blanks; e.g. a longest name of 24 characters
    // puts all the words at column 28.
    const std::size_t column = 2 + longest + 2;

    std::string out = "Usage: climora [FILE.ftw]\n";
    // One usage line per kind, in table order, indented to stand under the first one; the kinds of
    // one action each get a line of their own.
    for (const JobKind& kind : kinds) out += "       climora " + form_of(kind) + " " + kind.arguments + "\n";
    out += "       climora --help | --version\n\n"
           "Keeps a daily weather log of one calendar year: high, low, precipitation and a note for every day.\n\n" +
           help_entry(file.first, file.second, column) + "\nJobs, each without a window:\n";
    for (const auto& [name, words] : jobs) out += help_entry(name, words, column);
    out += "\nOptions:\n";
    for (const auto& [name, words] : options) out += help_entry(name, words, column);
    out += "\nCLIMORA_TODAY=YYYY-MM-DD sets the day the program takes as today.\n";
    return out;
}

CommandLine failure(const std::string& message) {
    CommandLine line;
    line.outcome = CommandLine::Outcome::error;
    line.message = "climora: " + message + "\nTry 'climora --help' for more information.\n";
    return line;
}

// The kinds of one action, for a message: "log or table".
std::string kind_names(const std::string& action) {
    // Joins the names of one action's kinds in table order; "print" gives "log or table or plots
    // or summary-plots or years".
    std::string out;
    for (const JobKind& kind : kinds) {
        if (action != kind.action) continue;
        if (!out.empty()) out += " or ";
        out += kind.name;
    }
    return out;
}

// The options of the table declared, and the steps of reading a command line with them.
class CommandLineReader {
public:
    // Declares help at index 0 and version at 1, then one option per distinct action in the order
    // the actions first appear in kinds: print, export, import, normals, records, check. The
    // option_specs rows follow from first_spec_ on.
    CommandLineReader() {
        declared_.push_back({{"h", "help"}, false});
        declared_.push_back({{"v", "version"}, false});
        // One option per action; it takes a value when the action has kinds.
        for (const JobKind& kind : kinds) {
            // Actions repeat across rows (print has five kinds); only the first row of an action
            // declares its option, and actions_ keeps that option's index.
            if (std::any_of(actions_.begin(), actions_.end(), [&](const auto& a) { return a.first == kind.action; })) continue;
            actions_.emplace_back(kind.action, declared_.size());
            // An action with named kinds takes a value (--print log); one whose kind name is
            // empty, such as --check, takes none.
            declared_.push_back({{kind.action}, *kind.name != '\0'});
        }
        first_spec_ = declared_.size();
        for (const OptionSpec& spec : option_specs) declared_.push_back({{spec.name}, spec.value_name != nullptr});
    }

    // The steps run in order and stop at the first error: parse the options, answer help or
    // version, choose the kind, store the options, then check the number of files.
    CommandLine read(const std::vector<std::string>& arguments) {
        parsed_ = parse_options(declared_, arguments);
        if (!parsed_.error.empty()) return failure(parsed_.error);
        CommandLine line;
        // Help and version win over anything else given; when both are asked for, help is shown.
        if (is_set(help_option) || is_set(version_option)) {
            line.outcome = is_set(help_option) ? CommandLine::Outcome::help : CommandLine::Outcome::version;
            line.message = is_set(help_option) ? help_text() : "climora " CLIMORA_VERSION "\n";
            return line;
        }
        std::vector<std::string> files = std::move(parsed_.arguments);
        std::string error;
        const JobKind* kind = chosen_kind(error);
        if (!error.empty()) return failure(error);
        // With no job, the plain arguments are joined by single blanks into one path, so an
        // unquoted path holding blanks still opens; e.g. My and Year.ftw become "My Year.ftw".
        if (!kind) {
            for (const std::string& file : files) line.window_path += (line.window_path.empty() ? "" : " ") + file;
            return line;
        }
        line.outcome = CommandLine::Outcome::job;
        line.kind = kind;
        line.job.kind = kind->name;
        line.job.files = std::move(files);
        // Options are judged before the file count, so a line with wrong options and a wrong count
        // reports the option.
        if (std::string wrong = take_options(*kind, line.job); !wrong.empty()) return failure(wrong);
        if (std::string wrong = check_file_count(*kind, line.job.files.size()); !wrong.empty()) return failure(wrong);
        return line;
    }

private:
    static constexpr std::size_t help_option = 0, version_option = 1;

    bool is_set(std::size_t option) const { return parsed_.times[option] > 0; }
    const std::vector<std::string>& values(std::size_t option) const { return parsed_.values[option]; }

    // The job asked for: nothing for the window, or what is wrong in error.
    const JobKind* chosen_kind(std::string& error) const {
        // A valueless action that was set adds one pair with an empty name; a valued action adds
        // one pair per value, so --print log --print table yields two pairs.
        std::vector<std::pair<std::string, std::string>> asked;  // action, kind
        for (const auto& [action, option] : actions_) {
            if (is_set(option) && values(option).empty()) asked.emplace_back(action, "");
            for (const std::string& value : values(option)) asked.emplace_back(action, value);
        }
        // Without a job, any option_specs option is an error. The message is overwritten on each
        // one found, so it names the last in table order.
        if (asked.empty()) {
            for (std::size_t i = 0; i < std::size(option_specs); ++i)
                if (is_set(first_spec_ + i))
                    error = "--" + std::string(option_specs[i].name) + " goes with a job such as --print or --export";
            return nullptr;
        }
        // Only the first two pairs are named: one action twice gives "--print is given twice", two
        // actions give "one job at a time: --print and --export were both given".
        if (asked.size() > 1) {
            error = asked[0].first == asked[1].first
                        ? "--" + asked[0].first + " is given twice"
                        : "one job at a time: --" + asked[0].first + " and --" + asked[1].first + " were both given";
            return nullptr;
        }
        const auto& [action, name] = asked.front();
        // Action and name must both match exactly; the valueless kinds match through their empty
        // name.
        for (const JobKind& kind : kinds)
            if (action == kind.action && name == kind.name) return &kind;
        // E.g. --export pdf gives "--export has no kind 'pdf'; choose csv or weather-plots or
        // summary-plots or report or site".
        error = "--" + action + " has no kind '" + name + "'; choose " + kind_names(action);
        return nullptr;
    }

    // Stores the options given in the job; what is wrong with them, or an empty text.
    std::string take_options(const JobKind& kind, Job& job) const {
        // Rows are walked in option_specs order and the first problem is returned; e.g. --normals
        // with --output but no --year gives "--normals needs --year".
        for (std::size_t i = 0; i < std::size(option_specs); ++i) {
            const OptionSpec& spec = option_specs[i];
            const std::size_t option = first_spec_ + i;
            const std::string dashed = "--" + std::string(spec.name);
            if (!is_set(option)) {
                if (kind.required & spec.bit) return form_of(kind) + " needs " + dashed;
                continue;
            }
            // An option is refused when the kind's options bits lack it, e.g. --spike with --print
            // log.
            if (!(kind.options & spec.bit)) return form_of(kind) + " does not take " + dashed;
            if (values(option).size() > 1) return dashed + " is given twice";
            // Options without a value keep no values, so their store functions get an empty text.
            const std::string value = values(option).empty() ? std::string() : values(option).front();
            // "--output ''" (an unset variable in a script) would be taken for a file without a name.
            if (spec.bit == opt_output && value.empty())
                return "no output was named: --output wants a file name, or - for standard output";
            // The store function judges and keeps the value; its text says what was wanted, e.g.
            // "--units wants metric or us, not 'imperial'".
            if (std::string wanted = spec.store(job, value); !wanted.empty())
                return dashed + " wants " + wanted + ", not '" + value + "'";
        }
        return {};
    }

    // A count from min_files to max_files passes. Otherwise the message gives the one count when
    // both bounds agree, else the bound crossed: --check with 2 files gives "--check takes one
    // input file, not 2", and --normals with 1001 gives "--normals takes at most 1000 input files,
    // not 1001".
    static std::string check_file_count(const JobKind& kind, std::size_t given) {
        const int count = static_cast<int>(given);
        if (count >= kind.min_files && count <= kind.max_files) return {};
        auto files = [](int n) { return n == 1 ? std::string("one input file") : std::to_string(n) + " input files"; };
        const std::string wanted = kind.min_files == kind.max_files ? files(kind.min_files)
                                   : count < kind.min_files         ? "at least " + files(kind.min_files)
                                                                    : "at most " + files(kind.max_files);
        return form_of(kind) + " takes " + wanted + ", not " + std::to_string(count);
    }

    // Every option handed to parse_options, in index order: help, version, the actions, then the
    // option_specs rows.
    std::vector<OptionDeclaration> declared_;
    std::vector<std::pair<std::string, std::size_t>> actions_;  // each action's option
    std::size_t first_spec_ = 0;                                 // the option of option_specs[0]
    // The result of the last parse; is_set and values read it by declared index.
    ParsedOptions parsed_;
};

}  // namespace

std::span<const JobKind> job_kinds() { return kinds; }

// A new reader for each call, so no parse state carries over from an earlier call.
CommandLine parse_command_line(const std::vector<std::string>& arguments) { return CommandLineReader().read(arguments); }

// Expects line.kind to be set, as on an Outcome::job line. Kinds that always draw, or draw for PDF
// output when wants_pdf says so, go to the drawing module. So do kinds with no runner, which in
// this table all draw always; the rest run here.
int run_command_line_job(const CommandLine& line, int& argc, char** argv) {
    const JobKind& kind = *line.kind;
    const bool draws = kind.gui == JobGui::always || (kind.gui == JobGui::for_pdf_output && wants_pdf(line.job.output));
    if (draws || !kind.run) return run_drawing_job(line, argc, argv);
    return kind.run(line.job);
}

}  // namespace climora

// The command line as the program reads it: the window's path, the jobs of the table, and what it refuses.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/program_run.h"

namespace climora {
namespace {

using Outcome = CommandLine::Outcome;

// Every case must open the window; line.message is printed only to explain a failure.
TEST(CommandLine, WithoutAJobAllArgumentsFormThePathToOpen) {
    struct Case {
        const char* rule;
        std::vector<std::string> arguments;
        std::string path;
    };
    // Arguments are joined with single blanks, and after -- a word starting with a dash is a name,
    // not an option.
    const Case cases[] = {
        {"nothing", {}, ""},
        {"one file", {"2013.ftw"}, "2013.ftw"},
        {"a path with blanks split by the shell", {"my", "weather", "2013.ftw"}, "my weather 2013.ftw"},
        {"a name after -- may start with a dash", {"--", "-odd.ftw"}, "-odd.ftw"},
        {"bytes that are not UTF-8 pass unchanged", {"caf\xE9.ftw"}, "caf\xE9.ftw"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse_command_line(c.arguments);
        EXPECT_EQ(line.outcome, Outcome::window) << c.rule << ": " << line.message;
        EXPECT_EQ(line.window_path, c.path) << c.rule;
    }
}

TEST(CommandLine, AJobTakesItsKindFilesAndOptions) {
    const CommandLine print = parse_command_line(
        {"--print", "table", "2013.ftw", "--compare", "2012.ftw", "--output=table.txt"});
    ASSERT_EQ(print.outcome, Outcome::job) << print.message;
    // kind points into the job table; its action and name together give the job, here print table.
    EXPECT_EQ(std::string(print.kind->action) + " " + print.kind->name, "print table");
    EXPECT_EQ(print.job.kind, "table");
    EXPECT_EQ(print.job.files, std::vector<std::string>{"2013.ftw"});
    EXPECT_EQ(print.job.compare, "2012.ftw");
    EXPECT_EQ(print.job.output, "table.txt");
    EXPECT_FALSE(print.job.differences);
    // --differences is accepted once --compare is given, and --output takes its value from the
    // next word as well as after =.
    EXPECT_TRUE(parse_command_line({"--print", "table", "a.ftw", "--compare", "b.ftw", "--differences", "--output", "o"})
                    .job.differences);

    const CommandLine records =
        parse_command_line({"--records", "2011.ftw", "2012.ftw", "2013.ftw", "--year", "2024", "--output", "r.ftw"});
    ASSERT_EQ(records.outcome, Outcome::job) << records.message;
    EXPECT_EQ(records.job.files, (std::vector<std::string>{"2011.ftw", "2012.ftw", "2013.ftw"}));
    EXPECT_EQ(records.job.year, 2024);

    // -44 follows --year, so it is taken as that option's value rather than as letters; bytes that
    // are not UTF-8 pass through in file and station names.
    const CommandLine import = parse_command_line(
        {"--import", "csv", "--year", "-44", "station \xE9.csv", "--force", "--station", "Z\xFCrich", "--output", "-"});
    ASSERT_EQ(import.outcome, Outcome::job) << import.message;
    EXPECT_EQ(import.job.files, std::vector<std::string>{"station \xE9.csv"});
    EXPECT_EQ(import.job.year, -44);
    EXPECT_TRUE(import.job.force);
    EXPECT_EQ(import.job.station, "Z\xFCrich");
    EXPECT_EQ(import.job.output, "-");
    // Without --force, force stays false.
    EXPECT_FALSE(parse_command_line({"--import", "csv", "s.csv", "--output", "y.ftw"}).job.force);
}

TEST(CommandLine, HelpAndVersion) {
    // -vh bundles two letters and still gives help, so help wins over version.
    for (const char* word : {"--help", "-h", "-vh"}) {
        const CommandLine line = parse_command_line({word});
        EXPECT_EQ(line.outcome, Outcome::help) << word;
        // Every job of the table has its usage line.
        for (const JobKind& kind : job_kinds()) {
            // A job with an empty name has no name word: its usage reads climora --action followed
            // by its arguments.
            const std::string name = *kind.name ? std::string(" ") + kind.name : std::string();
            EXPECT_NE(line.message.find("climora --" + std::string(kind.action) + name + " " + kind.arguments),
                      std::string::npos)
                << word << " " << kind.action << " " << kind.name;
        }
    }
    // The words of every entry start in one column, the lines they wrap onto too.
    const std::string help = parse_command_line({"--help"}).message;
    std::set<std::size_t> columns;
    std::size_t entries = 0;
    // Lines starting with two blanks are entries or their wrapped lines; usage lines, indented
    // further and starting with climora, are skipped.
    for (std::size_t at = 0; at < help.size();) {
        const std::size_t end = help.find('\n', at);
        const std::string line = help.substr(at, end - at);
        at = end + 1;
        if (line.rfind("  ", 0) != 0 || line.rfind("       climora", 0) == 0) continue;
        // The entry's own words end at the first double blank after position 2; its text starts at
        // the next non-blank there.
        const std::size_t gap = line.find("  ", 2);
        if (line[2] != ' ') ++entries;
        // An entry line's column is where its text starts after the gap, a wrapped line's column
        // is its indent, and a single column must cover them all.
        columns.insert(line[2] == ' ' ? line.find_first_not_of(' ') : line.find_first_not_of(' ', gap));
    }
    // The help lists more entries than there are jobs, so entries beyond the job lines are counted
    // too.
    EXPECT_GT(entries, job_kinds().size());
    EXPECT_EQ(columns.size(), 1u) << help;
    for (const char* word : {"--version", "-v"}) {
        const CommandLine line = parse_command_line({word});
        EXPECT_EQ(line.outcome, Outcome::version) << word;
        // rfind with position 0 tests a prefix: the message must start with the program's name and
        // major number.
        EXPECT_EQ(line.message.rfind("climora 3.", 0), 0u) << line.message;
    }
}

TEST(CommandLine, WhatCannotBeUsedIsNamed) {
    std::vector<std::string> many_normals{"--normals", "--year", "2000", "--output", "n.ftw"};
    // 1001 files, one over the limit the message names.
    for (int i = 0; i < 1001; ++i) many_normals.push_back(std::to_string(i) + ".ftw");
    struct Case {
        const char* rule;
        std::vector<std::string> arguments;
        const char* says;
    };
    // Each case must fail with an error outcome and a message naming the problem.
    const Case cases[] = {
        {"unknown option", {"--colour", "red"}, "Unknown option 'colour'"},
        {"unknown letters", {"-xv", "2013.ftw"}, "Unknown option 'x'"},
        {"several unknown options", {"--colour=red", "-y", "2013.ftw"}, "Unknown options: colour, y."},
        {"missing value", {"2013.ftw", "--print"}, "Missing value after '--print'"},
        {"a value for an option without one", {"--export", "csv", "a.ftw", "--force=yes", "--output", "o"},
         "Unexpected value after '--force'"},
        {"unknown kind", {"--print", "poster", "a.ftw", "--output", "o"}, "--print has no kind 'poster'; choose log or table"},
        {"kind of another job", {"--import", "log", "a.ftw", "--output", "o"}, "--import has no kind 'log'"},
        {"no output", {"--print", "log", "a.ftw"}, "--print log needs --output"},
        {"no file", {"--export", "csv", "--output", "o.csv"}, "--export csv takes one input file, not 0"},
        {"two files", {"--export", "csv", "a.ftw", "b.ftw", "--output", "o.csv"}, "takes one input file, not 2"},
        {"no file where several may be", {"--normals", "--year", "2000", "--output", "n.ftw"},
         "--normals takes at least one input file, not 0"},
        {"more files than may be", many_normals, "--normals takes at most 1000 input files, not 1001"},
        {"option the job does not take", {"--print", "log", "a.ftw", "--compare", "b.ftw", "--output", "o"},
         "--print log does not take --compare"},
        {"differences of a printout without figures", {"--print", "log", "a.ftw", "--differences", "--output", "o"},
         "--print log does not take --differences"},
        {"records without the year to make", {"--records", "a.ftw", "b.ftw", "--output", "r.ftw"},
         "--records needs --year"},
        {"option without a job", {"a.ftw", "--output", "o.txt"}, "--output goes with a job"},
        {"two jobs", {"--export", "csv", "a.ftw", "--print", "log", "--output", "o"}, "one job at a time"},
        {"one job twice", {"--print", "log", "--print", "table", "a.ftw", "--output", "o"}, "--print is given twice"},
        {"an option twice", {"--print", "log", "a.ftw", "--output", "o", "--output", "p"}, "--output is given twice"},
        {"a year that is no year", {"--import", "csv", "s.csv", "--output", "y.ftw", "--year", "2013x"},
         "--year wants a whole year"},
        {"a year out of the calendar", {"--import", "csv", "s.csv", "--output", "y.ftw", "--year", "100000"},
         "--year wants a whole year"},
        {"an empty station", {"--import", "csv", "s.csv", "--output", "y.ftw", "--station", ""},
         "--station wants a station's name"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse_command_line(c.arguments);
        EXPECT_EQ(line.outcome, Outcome::error) << c.rule;
        // Every error message starts with the program's name and a colon.
        EXPECT_EQ(line.message.rfind("climora: ", 0), 0u) << c.rule << ": " << line.message;
        EXPECT_NE(line.message.find(c.says), std::string::npos) << c.rule << ": " << line.message;
    }
}

// Each job that takes --output is given an empty output name and must be refused; jobs that
// require --year get one, so the empty name is the only problem.
TEST(CommandLine, AnEmptyOutputNamesNoOutputForEveryJob) {
    for (const JobKind& kind : job_kinds()) {
        if (!(kind.options & opt_output)) continue;
        std::vector<std::string> arguments{std::string("--") + kind.action};
        if (*kind.name) arguments.emplace_back(kind.name);
        arguments.insert(arguments.end(), {"a.ftw", "--output", ""});
        if (kind.required & opt_year) arguments.insert(arguments.end(), {"--year", "2000"});
        const CommandLine line = parse_command_line(arguments);
        EXPECT_EQ(line.outcome, Outcome::error) << kind.action << " " << kind.name;
        EXPECT_NE(line.message.find("no output was named"), std::string::npos) << kind.action << " " << kind.name;
    }
}

// Runs the built program: help and version exit with 0, and usage errors, such as an export
// without --output, exit with 2.
TEST(CommandLine, TheProgramAnswersWithItsStatus) {
    struct Case {
        QStringList arguments;
        int status;
        bool on_standard_output;  // else on standard error
    };
    const Case cases[] = {
        {{"--help"}, 0, true},
        {{"--version"}, 0, true},
        {{"--colour"}, 2, false},
        {{"--export", "csv", "a.ftw"}, 2, false},
    };
    for (const Case& c : cases) {
        const std::string shown = c.arguments.join(' ').toStdString();
        const test::ProgramRun run = test::run_program(c.arguments);
        EXPECT_EQ(run.status, c.status) << shown;
        EXPECT_NE((c.on_standard_output ? run.out : run.err).find("climora"), std::string::npos) << shown;
        // The other stream must stay empty, so each answer goes to exactly one stream.
        EXPECT_TRUE((c.on_standard_output ? run.err : run.out).empty()) << shown;
    }
}

}  // namespace
}  // namespace climora

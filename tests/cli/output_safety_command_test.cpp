// The headless commands given outputs and inputs that must not be written or read as they ask: the run
// fails with a message, and no file is touched. Run as an ordinary user when the tests run as root,
// since root may write over read-only files.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

#include <cstdio>
#include <fstream>
#include <chrono>
#include <future>
#include <map>

#include "files/file_io.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/status_text.h"

namespace climora {
namespace {

// The exit status and the captured standard output and standard error of one run, with nothing
// else from the harness kept.
struct ProgramRun {
    int status;
    std::string out, err;
};

// The child becomes an ordinary user before the program starts, so a read-only file still refuses
// a write when the tests themselves run as root.
ProgramRun climora(const QStringList& arguments) {
    test::RunSetting setting = test::offscreen();
    setting.in_child = test::become_ordinary_user;
    const test::ProgramRun run = test::run_program(arguments, setting);
    return {run.status, run.out, run.err};
}

// A file that cannot be read yields the text "(unreadable)" in place of its bytes, so a snapshot
// or comparison always has a value.
std::string contents(const std::string& path) {
    return read_whole_file(path).value_or("(unreadable)");
}

class OutputSafetyCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // The folder is opened to every user so that the ordinary user the program runs as can create
    // and replace files in it. Without this, the refusals below could come from the folder's
    // permissions rather than from the program's own checks.
    void SetUp() override {
        ::chmod(dir.path().toLocal8Bit().constData(), 0777);
        // year.ftw is the 2013 input of most cases and cmp.ftw is the 2012 compare year.
        copy("seattle-2013.ftw", "year.ftw");
        copy("seattle-2012.ftw", "cmp.ftw");
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    std::string spath(const char* name) const { return path(name).toStdString(); }
    void copy(const char* fixture, const char* name) {
        // An ASSERT inside this void helper returns only from the helper, not from the test that
        // called it.
        ASSERT_TRUE(QFile::copy(QStringLiteral(CLIMORA_TEST_DATA "/") + QLatin1String(fixture), path(name)));
    }
    void write(const char* name, const std::string& text) {
        // The write must give back an empty reason text.
        ASSERT_EQ(test::reason_of(write_file_atomically(spath(name), text)), "");
    }
    // Every entry of the folder with its type and bytes, to tell that nothing was touched.
    std::map<QString, std::string> snapshot() const {
        // Keyed by entry name, so comparing two snapshots with == catches an entry that was added,
        // removed, retyped or rewritten.
        std::map<QString, std::string> entries;
        // Hidden and system entries are listed too, so a leftover temporary file, socket or fifo
        // would show.
        for (const QString& name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const std::string p = dir.filePath(name).toStdString();
            // lstat describes a link itself and not its target, so a link replaced by a file
            // changes the recorded mode. An entry that is not a regular file records only its
            // mode.
            struct stat st {};
            ::lstat(p.c_str(), &st);
            // The mode in decimal, a colon, then the bytes of a regular file.
            entries[name] = std::to_string(st.st_mode) + ":" + (S_ISREG(st.st_mode) ? contents(p) : "");
        }
        return entries;
    }
};

// A year whose first day holds the given record, the rest as the sample has them.
std::string year_with_first_record(const std::string& record) {
    std::string text;
    std::ifstream in(CLIMORA_TEST_DATA "/seattle-2013.ftw", std::ios::binary);
    // The first line is the year line. getline drops only the '\n', so a '\r' before it stays in
    // text, and the "\n" added next restores the CRLF ending.
    std::getline(in, text, '\n');
    // The new record gets its own CRLF to match the sample's line endings.
    text += "\n" + record + "\r\n";
    std::string line;
    // Read and dropped, so the given record takes day 1's place and the number of days is
    // unchanged.
    std::getline(in, line, '\n');  // the sample's own first day
    // Each remaining line keeps its '\r', so adding "\n" gives back the sample's bytes.
    for (std::string rest; std::getline(in, rest, '\n');) text += rest + "\n";
    return text;
}

TEST_F(OutputSafetyCommand, BadInputsAndOutputsFailAndTouchNothing) {
    // There is one link to the input for each kind of output the cases try: text, PDF and picture.
    // Each name looks like a new file but leads to year.ftw.
    ASSERT_EQ(::symlink(spath("year.ftw").c_str(), spath("link.txt").c_str()), 0);
    ASSERT_EQ(::symlink(spath("year.ftw").c_str(), spath("link.pdf").c_str()), 0);
    ASSERT_EQ(::symlink(spath("year.ftw").c_str(), spath("link.png").c_str()), 0);
    // ro.txt is first written as a writable file; the chmod after it makes it read-only for the
    // run's ordinary user.
    write("ro.txt", "an old printout");
    ::chmod(spath("ro.txt").c_str(), 0444);
    // A folder with a .txt name, so only its type, not its name, can make the program refuse it as
    // an output.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
    {
        // Binding a Unix socket creates a socket entry at its path. Closing the descriptor
        // afterwards leaves that entry in the folder, which is all the socket case needs.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // snprintf cuts a path longer than sun_path instead of running past it.
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", spath("socket.txt").c_str());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    // These records differ from a normal day only in the amount field or in the last quote, so
    // each message must point at day 1.
    write("overflow.ftw", year_with_first_record("\"5.0\",\"-2.8\",1.79769313486232E+308,\"sun\""));
    write("absurd.ftw", year_with_first_record("\"5.0\",\"-2.8\",1.7976931348623157E+308,\"sun\""));
    write("open-quote.ftw", year_with_first_record("\"5.0\",\"-2.8\",0,\"sun"));
    // A year line with text after the year, and no days at all.
    write("junk.ftw", "2012 junk\r\n");
    // Year files the run's user could write over: only the year in them keeps them.
    copy("seattle-2012.ftw", "kept-2012.txt");
    // The same 2012 bytes under names without .ftw, so the year has to be found from the contents
    // and not from the name.
    copy("seattle-2012.ftw", "kept-2012.png");
    // Made writable by any user so the ordinary user could write over them; the refusal then rests
    // only on their holding a year.
    for (const char* year : {"cmp.ftw", "kept-2012.txt", "kept-2012.png"}) ::chmod(spath(year).c_str(), 0666);
    // A link whose target does not exist.
    ASSERT_EQ(::symlink(spath("no-such-folder").c_str(), spath("dangling").c_str()), 0);

    // rule names the case in failure messages; says is text that standard error must contain.
    struct Case {
        const char* rule;
        QStringList arguments;
        std::string says;
    };
    // Serves as the input of every case and, in the first cases, as the output too.
    const QString y = path("year.ftw");
    const Case cases[] = {
        {"log over its own input", {"--print", "log", y, "--output", y}, "this is the input file"},
        {"table over its own input", {"--print", "table", y, "--output", y}, "this is the input file"},
        {"over the input named without .ftw", {"--print", "log", path("year"), "--output", y}, "this is the input file"},
        {"over the input by another path", {"--print", "log", y, "--output", dir.path() + "/./year.ftw"}, "this is the input file"},
        {"over the input through a link", {"--print", "log", y, "--output", path("link.txt")}, "this is the input file"},
        {"PDF over the input through a link", {"--print", "log", y, "--output", path("link.pdf")}, "this is the input file"},
        {"picture over the input through a link", {"--export", "weather-plots", y, "--output", path("link.png")},
         "this is the input file"},
        {"over the compare file", {"--print", "table", y, "--compare", path("cmp.ftw"), "--output", path("cmp.ftw")},
         "this is the input file"},
        {"over a read-only file", {"--print", "log", y, "--output", path("ro.txt")}, "ro.txt: Permission denied"},
        {"into a folder", {"--print", "log", y, "--output", path("folder.txt")}, "folder.txt: Is a directory"},
        {"into a socket", {"--print", "log", y, "--output", path("socket.txt")}, "block device or socket"},
        {"an amount that overflows", {"--print", "log", path("overflow.ftw"), "--output", path("a.txt")},
         "Day 1 of the file has no valid precipitation amount"},
        {"an amount beyond any real one", {"--print", "table", path("absurd.ftw"), "--output", path("b.txt")},
         "Day 1 of the file has a precipitation amount beyond 1000000000"},
        {"a quote that never closes", {"--print", "log", path("open-quote.ftw"), "--output", path("c.pdf")},
         "Day 1 of the file has a quoted text that does not end on its line"},
        {"a year line that holds more than a year", {"--export", "csv", path("junk.ftw"), "--output", path("d.csv")},
         "junk.ftw: The year line holds '2012 junk', which is not a year"},
        {"a missing input, named once", {"--print", "log", path("none.ftw"), "--output", path("e.txt")},
         "climora: " + spath("none.ftw") + ": No such file or directory\n"},
        {"CSV over another year file", {"--export", "csv", y, "--output", path("cmp.ftw")},
         "cmp.ftw holds a weather year (2012); --force writes over it"},
        {"a text printout over another year file", {"--print", "log", y, "--output", path("cmp.ftw")},
         "cmp.ftw holds a weather year (2012)"},
        {"a text printout over a year file of any name", {"--print", "table", y, "--output", path("kept-2012.txt")},
         "kept-2012.txt holds a weather year (2012)"},
        {"a picture over a year file", {"--export", "summary-plots", y, "--output", path("kept-2012.png")},
         "kept-2012.png holds a weather year"},
        {"a report into a link to nowhere", {"--export", "report", y, "--output", path("dangling")},
         spath("dangling") + " is a link to " + spath("no-such-folder") + ", which does not exist"},
        {"normals into a missing folder, named once",
         {"--normals", y, "--year", "2000", "--output", path("no/n.ftw")},
         "climora: " + spath("no/n.ftw") + ": No such file or directory\n"},
    };
    // Taken once, after all the entries above exist. Every case must leave the folder exactly like
    // this.
    const auto before = snapshot();
    for (const Case& c : cases) {
        const ProgramRun run = climora(c.arguments);
        EXPECT_EQ(run.status, 1) << c.rule << ": " << run.err;
        // rfind at position 0 returns 0 only when standard error starts with "climora: ".
        EXPECT_EQ(run.err.rfind("climora: ", 0), 0u) << c.rule << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.rule << ": " << run.err;
        // Compared after each case, so a case that wrote something is reported under its own rule
        // and not under a later one.
        EXPECT_EQ(snapshot(), before) << c.rule;
    }
}

TEST_F(OutputSafetyCommand, ForceWritesOverAYearFileAndAnInputIsReadByTheNameGiven) {
    // index.html holds a 2012 year despite its name, so a printout over it is refused unless
    // forced.
    copy("seattle-2012.ftw", "index.html");
    // Writable by anyone, so only the year in them could stop a forced write.
    for (const char* year : {"cmp.ftw", "index.html"}) ::chmod(spath(year).c_str(), 0666);
    struct Case {
        const char* rule;
        QStringList arguments;
        QString output;
        std::string holds;
    };
    const Case cases[] = {
        {"CSV over a year file, forced", {"--export", "csv", path("year.ftw"), "--force", "--output", path("cmp.ftw")},
         path("cmp.ftw"), "date,high,low,precipitation,note\r\n2013-01-01,"},
        {"a printout over a year file, forced",
         {"--print", "log", path("year.ftw"), "--force", "--output", path("index.html")}, path("index.html"),
         "Jan  1, 2013"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = climora(c.arguments);
        ASSERT_EQ(run.status, 0) << c.rule << ": " << run.err;
        // The written file must contain the 2013 input's output: the first CSV row or the first
        // log date.
        EXPECT_NE(contents(c.output.toStdString()).find(c.holds), std::string::npos) << c.rule;
    }

    // A name without .ftw that exists is the file read; one that does not gets .ftw.
    ASSERT_TRUE(QFile::remove(path("index.html")));
    // The forced printout replaced index.html, so a fresh 2012 year is copied under that name
    // before it is read as an input.
    copy("seattle-2012.ftw", "index.html");
    const ProgramRun given = climora({"--export", "csv", path("index.html"), "--output", "-"});
    EXPECT_EQ(given.status, 0) << given.err;
    // The header "date,high,low,precipitation,note\r\n" is 34 bytes long, so offset 34 starts the
    // first row. A 2012 date there shows that index.html itself was read.
    EXPECT_EQ(given.out.substr(34, 11), "2012-01-01,") << given.out.substr(0, 60);
    const ProgramRun checked = climora({"--check", path("index.html")});
    // Any status except 2 passes. Status 2 is what these command tests expect for refused
    // requests, so the name must at least be accepted as an input.
    EXPECT_NE(checked.status, 2) << checked.err;
    // No file named "year" exists, so ".ftw" is added and year.ftw, the 2013 sample, is read.
    const ProgramRun appended = climora({"--export", "csv", path("year"), "--output", "-"});
    EXPECT_EQ(appended.status, 0) << appended.err;
    EXPECT_EQ(appended.out.substr(34, 11), "2013-01-01,");
}

TEST_F(OutputSafetyCommand, AClosedStandardOutputIsSaidToBeClosed) {
    test::RunSetting closed = test::offscreen();
    // Descriptor 1 is closed in the child before the program starts, so every write to standard
    // output fails.
    closed.in_child = [] { ::close(STDOUT_FILENO); };
    for (const QStringList& arguments :
         {QStringList{"--print", "log", path("year.ftw"), "--output", "-"},
          QStringList{"--print", "table", path("year.ftw"), "--output", "-"},
          QStringList{"--export", "csv", path("year.ftw"), "--output", "-"}}) {
        const test::ProgramRun run = test::run_program(arguments, closed);
        const std::string shown = arguments.join(' ').toStdString();
        EXPECT_EQ(run.status, 1) << shown;
        // The message must be the whole of standard error, not just a part of it.
        EXPECT_EQ(run.err, "climora: standard output is closed; nothing was written\n") << shown;
    }
    // Compared byte for byte with the fixture it was copied from.
    EXPECT_EQ(contents(spath("year.ftw")), contents(CLIMORA_TEST_DATA "/seattle-2013.ftw")) << "the input is untouched";
}

// The jobs that make a year file write it as the others write theirs: "-" is standard output, never a file
// of that name, and a name of any legal length is written (its temporary name is cut to fit).
TEST_F(OutputSafetyCommand, YearFilesGoToStandardOutputAndToNamesOfAnyLegalLength) {
    // A one-day CSV that the import turns into a year file; its single row comes back in the
    // export case.
    write("station.csv", "date,high,low,precipitation,note\r\n2013-01-01,5.0,-2.8,0,sun\r\n");
    // 251 characters plus ".ftw" make a 255-byte name.
    const QString longest_year = dir.path() + "/" + QString(251, 'y') + ".ftw";
    const QString longest_csv = dir.path() + "/" + QString(251, 'z') + ".csv";
    struct Case {
        const char* rule;
        QStringList arguments;
        QString output;  // the file written, or "-"
        std::string starts;
    };
    // Order matters: the import case creates longest_year, so the next case needs --force to
    // replace it, since by then it holds a year.
    const Case cases[] = {
        {"import to standard output", {"--import", "csv", path("station.csv"), "--output", "-"}, "-", " 2013 \r\n\"5.0\""},
        {"normals to standard output", {"--normals", path("year.ftw"), path("cmp.ftw"), "--year", "2000", "--output", "-"},
         "-", " 2000 \r\n"},
        {"import to the longest name", {"--import", "csv", path("station.csv"), "--output", longest_year}, longest_year,
         " 2013 \r\n"},
        {"normals over a file of the longest name",
         {"--normals", path("year.ftw"), "--year", "2000", "--force", "--output", longest_year}, longest_year, " 2000 \r\n"},
        {"export to the longest name", {"--export", "csv", path("year.ftw"), "--output", longest_csv}, longest_csv,
         "date,high,low,precipitation,note\r\n2013-01-01,5.0,-2.8,0,sun\r\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = climora(c.arguments);
        ASSERT_EQ(run.status, 0) << c.rule << ": " << run.err;
        // For "-" the bytes come from standard output; otherwise they come from the named file.
        const std::string written = c.output == "-" ? run.out : contents(c.output.toStdString());
        EXPECT_EQ(written.substr(0, c.starts.size()), c.starts) << c.rule;
        // A file literally named "-" would mean standard output had been taken as a file name.
        EXPECT_FALSE(QFile::exists(path("-"))) << c.rule;
    }
    // Five files: year.ftw, cmp.ftw, station.csv and the two longest names. Any leftover temporary
    // file raises the count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5) << "no temporary file is left";
}

// "--output - >> year.ftw": standard output is the input itself, which the shell opened before the program
// started; written, the printout would be added to the end of the year.
TEST_F(OutputSafetyCommand, StandardOutputThatIsAnInputIsRefused) {
    struct Case {
        const char* rule;
        QStringList arguments;
        const char* appended_to;  // the input standard output leads into
    };
    const QString y = path("year.ftw");
    const Case cases[] = {
        {"the log into its year", {"--print", "log", y, "--output", "-"}, "year.ftw"},
        {"the table into its compare year", {"--print", "table", y, "--compare", path("cmp.ftw"), "--output", "-"},
         "cmp.ftw"},
        {"the CSV rows into their year", {"--export", "csv", y, "--output", "-"}, "year.ftw"},
    };
    const auto before = snapshot();
    for (const Case& c : cases) {
        test::RunSetting setting = test::offscreen();
        // Standard output is led into this file for appending, so the program's standard output is
        // one of its own inputs.
        setting.append_output_to = path(c.appended_to);
        const test::ProgramRun run = test::run_program(c.arguments, setting);
        EXPECT_EQ(run.status, 1) << c.rule << ": " << run.err;
        // The whole of standard error must match, with the input's full path in it.
        EXPECT_EQ(run.err, "climora: standard output: this is the input file " + spath(c.appended_to) +
                               "; a job never writes over its own input\n")
            << c.rule;
        // An unchanged snapshot shows that nothing was added to the end of the year.
        EXPECT_EQ(snapshot(), before) << c.rule;
    }
}

TEST_F(OutputSafetyCommand, StandardOutputAndPipesGetThePrintoutInPlace) {
    const ProgramRun to_stdout = climora({"--print", "log", path("year.ftw"), "--output", "-"});
    EXPECT_EQ(to_stdout.status, 0) << to_stdout.err;
    // The log line for January 1 with its figures, found anywhere in standard output.
    EXPECT_NE(to_stdout.out.find("     Jan  1, 2013   5.0  -2.8    0.00  sun\n"), std::string::npos);
    EXPECT_FALSE(QFile::exists(path("-")));

    const std::string fifo = spath("pipe.txt");
    // mkfifo's mode is reduced by the umask; the chmod after it lets the ordinary user the program
    // runs as open the pipe.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    ::chmod(fifo.c_str(), 0666);
    // Opening a FIFO for reading blocks until a writer opens it, so the reader runs on its own
    // thread while the program runs. It returns everything read up to end of file.
    auto reading = std::async(std::launch::async, [&] {
        std::ifstream in(fifo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    });
    const ProgramRun to_pipe = climora({"--print", "table", path("year.ftw"), "--output", path("pipe.txt")});
    // If the program never opened the pipe, the reader is still blocked in open. A nonblocking
    // open for writing then succeeds because a reader waits, and closing it at once gives that
    // reader end of file, so get() below cannot hang.
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "the program never wrote into the pipe";
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets the reader end
    }
    const std::string piped = reading.get();
    EXPECT_EQ(to_pipe.status, 0) << to_pipe.err;
    EXPECT_NE(piped.find("CLIMORA"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    // lstat, so that a pipe replaced by a regular file through a rename would show as a file.
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is not replaced by a file";
}

}  // namespace
}  // namespace climora

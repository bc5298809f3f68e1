// Where a job without a window may write: never over its input, never by replacing a device or pipe,
// never over a file the user may not write, never a partial file.
#include "files/output_target.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <future>

#include "files/file_io.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/status_text.h"

namespace climora {
namespace {

// Reads the whole file and records a failed read as a non-fatal expectation naming the path, then
// returns an empty string so the caller's comparison still runs and fails visibly instead of
// stopping the test.
std::string contents(const std::string& path) {
    const Result<std::string> text = read_whole_file(path);
    EXPECT_EQ(test::reason_of(text), "") << path;
    return text.value_or("");
}

// Uses lstat, so a symbolic link reports as a link and not as what it points to. A missing name
// gives 0, so comparing the type before and after a write also catches a name that vanished or was
// replaced.
mode_t type_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// The members are public so that the lambdas in a case table, which receive the fixture as a
// reference, can reach the folder, the input and path().
class OutputTarget : public ::testing::Test {
public:  // the cases of a table make their outputs through it
    test::TempFolder dir;
    std::string input;

    void SetUp() override {
        // Open to the ordinary user that the refusals run as when the tests run as root.
        ::chmod(dir.path().c_str(), 0777);
        input = path("year.ftw");
        // Every case compares the input against this exact text at the end, so it must be written
        // before any case runs.
        ASSERT_EQ(test::reason_of(write_file_atomically(input, "the year")), "");
    }
    std::string path(const char* name) const { return dir.file(name); }
};

TEST_F(OutputTarget, RefusedTargetsAreLeftAsTheyWere) {
    struct Case {
        const char* rule;
        std::function<std::string(OutputTarget&)> make;  // makes the output, returns its name
        const char* says;
    };
    const Case cases[] = {
        {"the input itself", [](OutputTarget& t) { return t.input; }, "this is the input file"},
        {"the input by another path", [](OutputTarget& t) { return t.dir.path().string() + "/./year.ftw"; },
         "this is the input file"},
        {"a link to the input",
         [](OutputTarget& t) {
             // The link holds the absolute input path, so it resolves wherever the output name is
             // opened from.
             EXPECT_EQ(::symlink(t.input.c_str(), t.path("link.txt").c_str()), 0);
             return t.path("link.txt");
         },
         "this is the input file"},
        {"a hard link to the input",
         [](OutputTarget& t) {
             EXPECT_EQ(::link(t.input.c_str(), t.path("hard.txt").c_str()), 0);
             return t.path("hard.txt");
         },
         "this is the input file"},
        {"a read-only file",
         [](OutputTarget& t) {
             // The refusal below runs as the ordinary user, because root would pass the 0444 mode
             // check and the case would not be refused.
             EXPECT_EQ(test::reason_of(write_file_atomically(t.path("ro.txt"), "kept")), "");
             ::chmod(t.path("ro.txt").c_str(), 0444);
             return t.path("ro.txt");
         },
         "Permission denied"},
        {"a folder",
         [](OutputTarget& t) {
             // The folder is named like an output file, so only its type, not its name, can make
             // the write refuse it.
             std::filesystem::create_directory(t.dir.path() / "folder.txt");
             return t.path("folder.txt");
         },
         "Is a directory"},
        {"a socket",
         [](OutputTarget& t) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // snprintf cuts a path longer than sun_path instead of overrunning it, and bind would
             // then make a socket at the shortened name.
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", t.path("socket.txt").c_str());
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
             return t.path("socket.txt");
         },
         "block device or socket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string output = c.make(*this);
        const mode_t type = type_of(output);
        // Only a regular file's bytes can be read and compared, so the other types are checked by
        // type alone.
        const std::string before = S_ISREG(type) ? contents(output) : "";
        // A missing input comes first, so the input is still recognised as one when another input
        // cannot be found.
        const std::vector<std::string> inputs{path("missing.ftw"), input};
        const std::string error =
            test::as_ordinary_user([&] { return test::reason_of(write_output(output, "printout", inputs)); });
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // rfind with position 0 only matches at the start, so this passes exactly when the message
        // begins with the output's name.
        EXPECT_EQ(error.rfind(output, 0), 0u) << "the message starts with the output's name: " << error;
        EXPECT_EQ(test::as_ordinary_user([&] { return test::reason_of(check_output_target(output, inputs)); }), error)
            << "the check before the job refuses it for the same reason";
        EXPECT_EQ(type_of(output), type);
        if (S_ISREG(type)) {
            EXPECT_EQ(contents(output), before);
        }
    }
    EXPECT_EQ(contents(input), "the year");
    // A leftover name containing ".txt." would be a temporary file made next to one of the outputs
    // and not cleaned up after the refusal.
    for (const std::string& name : dir.names()) EXPECT_EQ(name.find(".txt."), std::string::npos) << "no temporary file: " << name;
}

TEST_F(OutputTarget, AFifoIsWrittenInPlace) {
    const std::string fifo = path("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading blocks until a writer opens it, so the reader must run on its own
    // thread or the write below would wait forever.
    auto reading = std::async(std::launch::async, [&] {
        std::string text;
        const int fd = ::open(fifo.c_str(), O_RDONLY);
        char buffer[256];
        // The loop ends at end of file, which comes only once the writer closes the pipe, so the
        // text read is everything that was written.
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        if (fd >= 0) ::close(fd);
        return text;
    });
    EXPECT_EQ(test::reason_of(write_output(fifo, "printout", {input})), "");
    EXPECT_EQ(reading.get(), "printout");
    EXPECT_TRUE(S_ISFIFO(type_of(fifo))) << "the pipe is not replaced by a file";
}

TEST_F(OutputTarget, AnOrdinaryFileIsReplacedWholeOrCreated) {
    const std::string old_file = path("old.txt");
    // The old text is longer than the new, so any of its bytes left after the new text would show
    // in the comparison below.
    ASSERT_EQ(test::reason_of(write_file_atomically(old_file, "a much longer old printout")), "");
    EXPECT_EQ(test::reason_of(write_output(old_file, "new", {input})), "");
    EXPECT_EQ(contents(old_file), "new");
    EXPECT_EQ(test::reason_of(write_output(path("new.txt"), "fresh", {input})), "");
    EXPECT_EQ(contents(path("new.txt")), "fresh");
    // The message carries the system's error text when the output's folder does not exist.
    EXPECT_NE(test::reason_of(write_output(path("no/such/folder.txt"), "x", {input})).find("No such file or directory"),
              std::string::npos);
}

// The suffix must end the whole name and match in any letter case. A name that is only the suffix
// counts, while "-", the empty name and a suffix inside the name do not.
TEST(OutputSuffix, IsTheNamesEndInAnyCase) {
    struct Case {
        const char* output;
        const char* suffix;
        bool has;
    };
    const Case cases[] = {
        {"log.pdf", ".pdf", true},      {"LOG.PDF", ".pdf", true},        {"log.Pdf", ".pdf", true},
        {"dir.pdf/log", ".pdf", false}, {"log.pdf.txt", ".pdf", false},   {"pdf", ".pdf", false},
        {".pdf", ".pdf", true},         {"plots.SVG", ".svg", true},      {"plots.svgz", ".svg", false},
        {"-", ".png", false},           {"", ".pdf", false},
    };
    for (const Case& c : cases) EXPECT_EQ(output_has_suffix(c.output, c.suffix), c.has) << c.output << " " << c.suffix;
}

TEST(ScratchFile, WhatALibraryWritesToItsPathComesBack) {
    const ScratchFile scratch;
    ASSERT_FALSE(scratch.path().empty());
    // The second text is shorter, so reading back anything beyond "second" would show that
    // contents() returned leftover bytes.
    for (const char* text : {"first, longer text", "second"}) {
        // Each open truncates, as a library writing its file anew does.
        std::FILE* file = std::fopen(scratch.path().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(text, file);
        std::fclose(file);
        const Result<std::string> back = scratch.contents();
        ASSERT_TRUE(back) << back.reason();
        EXPECT_EQ(*back, text);
    }
}

}  // namespace
}  // namespace climora

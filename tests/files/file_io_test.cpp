/*
 * Tests saving and reading whole files. write_file_atomically and write_year_file are checked
 * through symbolic links, under a umask, against files the user may not write, against pipes,
 * beside stale temporary files and with names near the length limit; read_whole_file and
 * FileInPieces are checked to refuse what is not an ordinary file or is too large. Each test works
 * in a fresh TempFolder and reads outcomes through test::reason_of, where an empty text means
 * success.
 */
#include "files/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include "files/year_file.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_folder.h"
#include "tests/support/status_text.h"

namespace climora {
namespace {

// A failed read also fails the test here and gives an empty text.
std::string contents(const std::string& path) {
    const Result<std::string> text = read_whole_file(path);
    EXPECT_EQ(test::reason_of(text), "");
    return text.value_or("");
}

// lstat examines the link itself; stat would follow it to its target.
bool is_link(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST(SaveFile, ThroughASymbolicLinkReplacesTheTargetAndKeepsTheLink) {
    test::TempFolder dir;
    ASSERT_TRUE(std::filesystem::create_directory(dir.file("real")));
    ASSERT_TRUE(std::filesystem::create_directory(dir.file("links")));
    const std::string target = dir.file("real/year.ftw");
    const std::string link = dir.file("links/year.ftw");
    ASSERT_EQ(test::reason_of(write_file_atomically(target, "old")), "");
    // A relative target, as links usually are: it is resolved from the link's folder, not the working one.
    ASSERT_EQ(::symlink("../real/year.ftw", link.c_str()), 0);

    ASSERT_EQ(test::reason_of(write_file_atomically(link, "new")), "");
    EXPECT_TRUE(is_link(link));
    EXPECT_EQ(contents(target), "new");
    // The temporary is made beside the target, not beside the link, and is gone afterwards, so
    // each folder holds just one entry.
    EXPECT_EQ(dir.count_files("links"), 1)
        << "nothing but the link is left in its folder";
    EXPECT_EQ(dir.count_files("real"), 1)
        << "no temporary file is left beside the target";
}

TEST(SaveFile, ADanglingLinkIsReplacedByTheFile) {
    test::TempFolder dir;
    const std::string link = dir.file("year.ftw");
    ASSERT_EQ(::symlink("missing/nowhere.ftw", link.c_str()), 0);
    ASSERT_EQ(test::reason_of(write_file_atomically(link, "new")), "");
    // The missing target is not created through the link: a regular file takes the link's place.
    EXPECT_FALSE(is_link(link));
    EXPECT_EQ(contents(link), "new");
}

mode_t mode_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// A new file takes the usual permissions, 0666 less the umask, and saving leaves the umask as it was.
TEST(SaveFile, ANewFileHasTheUsualPermissionsAndTheUmaskStays) {
    test::TempFolder dir;
    // With umask 027 a new file gets 0666 & ~027 = 0640; umask returns the mask in force, so
    // restoring it gives the value left behind by the save.
    const mode_t before = ::umask(027);
    ASSERT_EQ(test::reason_of(write_file_atomically(dir.file("new.ftw"), "text")), "");
    const mode_t during = ::umask(before);
    EXPECT_EQ(mode_of(dir.file("new.ftw")) & 0777, 0640U);
    EXPECT_EQ(during, 027U);
}

TEST(SaveFile, AFileTheUserMayNotWriteIsRefusedWithTheReason) {
    test::TempFolder dir;
    // The folder is writable: the rename would go through, so only the file's own permission stops it.
    ::chmod(dir.path().c_str(), 0777);
    struct Case {
        const char* rule;
        std::function<std::string(const std::string&)> save;
    };
    const Case cases[] = {
        {"year file", [](const std::string& p) { return test::reason_of(write_year_file(p, YearData{})); }},
        {"settings or any other file",
         [](const std::string& p) { return test::reason_of(write_file_atomically(p, "new")); }},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(c.rule);
        ASSERT_EQ(test::reason_of(write_file_atomically(path, "old")), "");
        ::chmod(path.c_str(), 0444);
        EXPECT_EQ(test::as_ordinary_user([&] { return c.save(path); }), path + ": Permission denied") << c.rule;
        EXPECT_EQ(contents(path), "old") << c.rule;
        // The mode staying 0444 shows the save did not change permissions to get through.
        EXPECT_EQ(mode_of(path) & 0777, 0444u) << c.rule;
    }
    // Two entries, one file for each case.
    EXPECT_EQ(dir.names().size(), 2u) << "no temporary file is left";
}

TEST(SaveFile, ADeviceOrPipeIsNotReplacedByAFile) {
    test::TempFolder dir;
    const std::string fifo = dir.file("pipe.ftw");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Renaming over a FIFO would swap the pipe for a regular file, so the save is refused and the
    // pipe is left as it was.
    EXPECT_EQ(test::reason_of(write_file_atomically(fifo, "new")),
              fifo + ": not an ordinary file; it is not replaced by one");
    EXPECT_TRUE(S_ISFIFO(mode_of(fifo)));
}

TEST(SaveFile, RemovesItsOwnStaleTemporaryFilesAndNothingElse) {
    test::TempFolder dir;
    const std::string target = dir.file("year.ftw");
    auto make = [&](const char* name) {
        const int fd = ::open(dir.file(name).c_str(), O_WRONLY | O_CREAT, 0600);
        EXPECT_GE(fd, 0) << name;
        return fd;
    };
    // Stale temporaries: a dot, the target's name, a dot and six letters or digits, with no lock
    // held; both must be removed.
    for (const char* stale : {".year.ftw.a1B2c3", ".year.ftw.ZZZZZZ"}) ::close(make(stale));
    const char* kept[] = {
        ".year.ftw.a1B2c",     // not six characters
        ".year.ftw.a1B2c34",   // nor seven
        ".year.ftw.a1B2-3",    // not a letter or digit
        "year.ftw.a1B2c3",     // no leading dot
        ".other.ftw.a1B2c3",   // another file's
        ".year.ftwXa1B2c3",    // no dot before the letters
    };
    for (const char* name : kept) ::close(make(name));
    // One still held by a live save: its lock says so.
    const int live = make(".year.ftw.L1ve00");
    // The held exclusive lock is what marks a temporary as belonging to a live save, so this one
    // must survive the removal of stale ones.
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    ASSERT_EQ(test::reason_of(write_file_atomically(target, "year")), "");
    std::vector<std::string> expected{"year.ftw", ".year.ftw.L1ve00"};
    for (const char* name : kept) expected.push_back(name);
    // Sorted to compare with dir.names().
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.names(), expected);
    ::close(live);
}

// A temporary name is 8 bytes longer than the file's; near the 255-byte limit on a name it is cut to fit.
TEST(SaveFile, ANameUpToTheLengthLimitIsSaved) {
    test::TempFolder dir;
    struct Case {
        const char* rule;
        std::string name;
    };
    // The euro sign is three bytes, so a cut at a fixed byte count could fall inside it.
    const std::string euro = "\xe2\x82\xac";  // three bytes, never cut in half
    // A temporary is "." + name + "." + six characters: 243 + 4 = 247 bytes gives 255, the limit;
    // one more byte gives 256 and needs a cut. The last two names are 255 bytes (239 + 12 + 4).
    const Case cases[] = {
        {"the longest name whose temporary fits whole", std::string(243, 'a') + ".ftw"},
        {"one byte more", std::string(244, 'b') + ".ftw"},
        {"the longest name", std::string(251, 'c') + ".ftw"},
        {"characters of several bytes at the cut", std::string(239, 'd') + euro + euro + euro + euro + ".ftw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        ASSERT_LE(c.name.size(), 255u);
        const std::string path = dir.file(c.name);
        ASSERT_EQ(test::reason_of(write_year_file(path, YearData{})), "");
        EXPECT_EQ(test::reason_of(write_file_atomically(path, "second")), "") << "replacing works as creating";
        EXPECT_EQ(contents(path), "second");
    }
    // Four files, one for each case.
    EXPECT_EQ(dir.count_files(), 4) << "no temporary file is left";
}

TEST(SaveFile, TheCutTemporaryNamesOfALongNameAreClearedAsOthersAre) {
    test::TempFolder dir;
    const std::string name = std::string(251, 'n') + ".ftw";
    // For a 255-byte name the temporary keeps the name's first 247 bytes: 1 + 247 + 1 + 6 = 255.
    const std::string cut = "." + name.substr(0, 247) + ".";
    for (const std::string& stale : {cut + "a1B2c3", cut + "ZZZZZZ"}) ::close(::open(dir.file(stale).c_str(), O_WRONLY | O_CREAT, 0600));
    const int live = ::open(dir.file(cut + "L1ve00").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    // The cut temporaries are recognised as stale like whole ones, and the locked one is kept.
    ASSERT_EQ(test::reason_of(write_file_atomically(dir.file(name), "year")), "");
    std::vector<std::string> expected{name, cut + "L1ve00"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.names(), expected);
    ::close(live);
}

// Reads on another thread so that a read which blocks fails the test instead of hanging it: after the
// wait, opening the FIFO for writing and closing it again ends any read still waiting.
std::string read_error_within_seconds(const std::string& path, int seconds) {
    auto reading = std::async(std::launch::async, [path] { return test::reason_of(read_whole_file(path)); });
    if (reading.wait_for(std::chrono::seconds(seconds)) == std::future_status::timeout) {
        ADD_FAILURE() << path << ": reading blocked";
        // Opening a FIFO for writing without blocking succeeds only while a reader has it open;
        // closing it again gives that reader end-of-file.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return reading.get();
}

TEST(ReadFile, OnlyOrdinaryFilesAreRead) {
    test::TempFolder dir;
    const std::string fifo = dir.file("pipe.ftw");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string error = read_error_within_seconds(fifo, 5);
    EXPECT_NE(error.find("pipe.ftw: not an ordinary file"), std::string::npos) << error;

    const std::string folder = dir.file("folder.ftw");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string folder_error = read_error_within_seconds(folder, 5);
    EXPECT_NE(folder_error.find("folder.ftw: Is a directory"), std::string::npos) << folder_error;
}

TEST(ReadFile, FilesOver16MiBAreRefused) {
    // Exactly the limit is read; one byte more is refused.
    constexpr off_t limit = 16 * 1024 * 1024;
    test::TempFolder dir;
    const std::string path = dir.file("big.ftw");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // Sparse: the size costs no disk space.
    ASSERT_EQ(::ftruncate(fd, limit), 0);
    const Result<std::string> text = read_whole_file(path);
    EXPECT_EQ(test::reason_of(text), "") << "exactly 16 MiB is still read";
    EXPECT_EQ(text.value_or("").size(), static_cast<std::size_t>(limit));

    ASSERT_EQ(::ftruncate(fd, limit + 1), 0);
    ::close(fd);
    const Result<std::string> refused = read_whole_file(path);
    EXPECT_EQ(test::reason_of(refused),
              path + ": the file is larger than 16 MiB, far larger than a weather file (about 9 KB); it is not one");
    ASSERT_FALSE(refused);
    // The refusal comes from the size check alone, so no error number is set.
    EXPECT_EQ(refused.error_number(), 0) << "no system call failed";
    // The text given as the second argument takes the place of the explanation after the size in
    // the message.
    EXPECT_EQ(test::reason_of(read_whole_file(path, "keep the year to import")),
              path + ": the file is larger than 16 MiB, keep the year to import");
}

// A file read in pieces: all its bytes in order, as often as it is read; a reader that has enough stops
// it; the same files are refused as by read_whole_file.
TEST(ReadFile, AFileInPiecesIsReadWholeAndAgain) {
    test::TempFolder dir;
    const std::string path = dir.file("station.dly");
    std::string text;
    // About 600 KiB, more than one piece, so the reading must join several pieces.
    for (int i = 0; text.size() < 600 * 1024; ++i) text += "line " + std::to_string(i) + "\n";
    ASSERT_TRUE(write_file_atomically(path, text));
    // The third argument is the size limit in MiB: 1 here, so text + text, about 1.2 MiB, is
    // refused below.
    const Result<FileInPieces> file = FileInPieces::open(path, "not a station", 1);
    ASSERT_TRUE(file) << file.reason();
    for (int reading = 0; reading < 2; ++reading) {
        std::string read;
        int pieces = 0;
        ASSERT_TRUE(file->read([&](std::string_view piece) {
            read += piece, ++pieces;
            return true;
        }));
        EXPECT_EQ(read, text) << reading;
        EXPECT_GT(pieces, 1) << "a file of 600 KB comes in pieces";
    }
    int taken = 0;
    // The reader returns true after its first piece (1 < 2) and false after its second, so reading
    // stops; stopping early is still success.
    ASSERT_TRUE(file->read([&](std::string_view) { return ++taken < 2; }));
    EXPECT_EQ(taken, 2);

    ASSERT_TRUE(write_file_atomically(path, text + text));
    EXPECT_EQ(test::reason_of(FileInPieces::open(path, "not a station", 1)),
              path + ": the file is larger than 1 MiB, not a station");
    EXPECT_NE(test::reason_of(FileInPieces::open(dir.path(), "", 1)).find("Is a directory"), std::string::npos);
}

}  // namespace
}  // namespace climora

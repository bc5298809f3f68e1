/*
 * Tests saving and reading whole files. write_file_atomically must replace the file that a
 * symbolic link points to while keeping the link and leaving no temporary file, and must put an
 * ordinary file in place of a dangling link. read_whole_file must refuse anything but an ordinary
 * file without blocking on a FIFO, and must refuse a file above 16 MiB while still reading one of
 * exactly that size. Both return an empty text on success and a reason otherwise.
 */
#include "data/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "tests/support/temp_folder.h"

namespace climora {
namespace {

// Reads a file the test expects to be readable; any reason fails the test, and the text then comes
// back empty.
std::string contents(const std::string& path) {
    std::string text;
    EXPECT_EQ(read_whole_file(path, text), "");
    return text;
}

// lstat examines the link itself rather than what it points to; a path that cannot be examined
// counts as no link.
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
    // The target exists before the link is made, so the save through the link must replace an
    // existing file.
    ASSERT_EQ(write_file_atomically(target, "old"), "");
    // A relative target, as links usually are: it is resolved from the link's folder, not the working one.
    ASSERT_EQ(::symlink("../real/year.ftw", link.c_str()), 0);

    ASSERT_EQ(write_file_atomically(link, "new"), "");
    EXPECT_TRUE(is_link(link));
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(dir.count_files("links"), 1)
        << "nothing but the link is left in its folder";
    EXPECT_EQ(dir.count_files("real"), 1)
        << "no temporary file is left beside the target";
}

TEST(SaveFile, ADanglingLinkIsReplacedByTheFile) {
    test::TempFolder dir;
    const std::string link = dir.file("year.ftw");
    // The link names a folder and file that do not exist, so there is no target to write through.
    ASSERT_EQ(::symlink("missing/nowhere.ftw", link.c_str()), 0);
    ASSERT_EQ(write_file_atomically(link, "new"), "");
    // The save leaves an ordinary file where the link was, instead of creating the missing target.
    EXPECT_FALSE(is_link(link));
    EXPECT_EQ(contents(link), "new");
}

// Reads on another thread so that a read which blocks fails the test instead of hanging it: after the
// wait, opening the FIFO for writing and closing it again ends any read still waiting.
std::string read_error_within_seconds(const std::string& path, int seconds) {
    auto reading = std::async(std::launch::async, [path] {
        std::string text;
        return read_whole_file(path, text);
    });
    // On a timeout the test is failed first. Opening the FIFO for writing then gives the blocked
    // reader a writer that closes at once, so its read sees end of file and get() can return.
    if (reading.wait_for(std::chrono::seconds(seconds)) == std::future_status::timeout) {
        ADD_FAILURE() << path << ": reading blocked";
        // With O_NONBLOCK this open does not wait itself; if no reader is waiting it fails, and
        // there is nothing to release.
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
    // The reason names the file, so a FIFO is refused before any read could block on it.
    EXPECT_NE(error.find("pipe.ftw: not an ordinary file"), std::string::npos) << error;

    const std::string folder = dir.file("folder.ftw");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string folder_error = read_error_within_seconds(folder, 5);
    // A folder is refused with the system's own error text after its name.
    EXPECT_NE(folder_error.find("folder.ftw: Is a directory"), std::string::npos) << folder_error;
}

TEST(ReadFile, FilesOver16MiBAreRefused) {
    // 16 MiB is 16,777,216 bytes.
    constexpr off_t limit = 16 * 1024 * 1024;
    test::TempFolder dir;
    const std::string path = dir.file("big.ftw");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // Sparse: the size costs no disk space.
    ASSERT_EQ(::ftruncate(fd, limit), 0);
    std::string text;
    EXPECT_EQ(read_whole_file(path, text), "") << "exactly 16 MiB is still read";
    EXPECT_EQ(text.size(), static_cast<std::size_t>(limit));

    // One byte more turns the same file into a refusal, so the limit itself is still allowed.
    ASSERT_EQ(::ftruncate(fd, limit + 1), 0);
    ::close(fd);
    EXPECT_EQ(read_whole_file(path, text), path + ": the file is too large to be a weather file");
}

}  // namespace
}  // namespace climora

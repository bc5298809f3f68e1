// The order of the system calls that make a write last: a file's bytes synced before the rename that
// gives it its name, and its folder synced after the rename. Without the first sync a crash can leave the
// name holding an empty or partial file; without the second, the old file back. A kill does not show
// either (the page cache outlives the process), so the calls themselves are recorded: for one file, for
// files written together and for the recovery copy.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "files/file_io.h"
#include "files/recovery_keeper.h"
#include "tests/support/recording_system_calls.h"
#include "tests/support/status_text.h"
#include "tests/support/temp_folder.h"

namespace climora {
namespace {

namespace fs = std::filesystem;

// A failed read gives "(unreadable)" rather than failing here, so the EXPECT that compares it
// shows the failure.
std::string contents(const std::string& path) { return read_whole_file(path).value_or("(unreadable)"); }

// Where a call is in the log: the first of its text, or -1.
long first_of(const std::vector<std::string>& log, const std::string& call) {
    // Index of the first exact match; for the log {"write x", "fsync x"} and "fsync x" it is 1.
    const auto found = std::find(log.begin(), log.end(), call);
    return found == log.end() ? -1 : found - log.begin();
}

// Searches from the end: a match d places from the back is at size - 1 - d; with 4 entries and a
// match in the last one, d is 0 and the result is 3.
long last_of(const std::vector<std::string>& log, const std::string& call) {
    const auto found = std::find(log.rbegin(), log.rend(), call);
    return found == log.rend() ? -1 : static_cast<long>(log.size()) - 1 - (found - log.rbegin());
}

// The calls that order a write: each file's writes and sync, the renames, the folders' syncs.
const std::vector<std::string> ordering{"write", "fsync", "renameat2", "linkat"};

TEST(DurableWrite, OneFileIsSyncedBeforeItsRenameAndItsFolderAfter) {
    struct Case {
        const char* rule;
        std::function<Status(const std::string&)> write;
    };
    // Both ways of writing one file must make the same four calls in the same order.
    const Case cases[] = {
        {"a file the user saves", [](const std::string& path) { return write_file_atomically(path, "the year"); }},
        {"a name the program replaces", [](const std::string& path) { return replace_name_atomically(path, "the year", 0600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        test::TempFolder dir;
        // The old file is written before recording starts, so the log holds only the replacing
        // write, and its rename replaces a name that already exists.
        ASSERT_EQ(test::reason_of(write_file_atomically(dir.file("year.ftw"), "old")), "");
        test::RecordingSystemCalls calls(dir.path().string());
        ASSERT_EQ(test::reason_of(c.write(dir.file("year.ftw"))), "");
        EXPECT_EQ(calls.texts(ordering), (std::vector<std::string>{
                                             "write .year.ftw.XXXXXX",
                                             "fsync .year.ftw.XXXXXX",
                                             "renameat2 .year.ftw.XXXXXX -> year.ftw",
                                             "fsync .",
                                         }));
        EXPECT_EQ(contents(dir.file("year.ftw")), "the year");
    }
}

// Three files in two folders, one of them replacing an existing file, all written in one call.
TEST(DurableWrite, FilesWrittenTogetherAreAllSyncedBeforeAnyRenameAndTheirFoldersAfterTheLast) {
    test::TempFolder dir;
    fs::create_directory(dir.file("a"));
    fs::create_directory(dir.file("b"));
    std::ofstream(dir.file("a/old.html")) << "old";
    test::RecordingSystemCalls calls(dir.path().string());
    const FileDescriptor a = open_folder(AT_FDCWD, dir.file("a"), false);
    const FileDescriptor b = open_folder(AT_FDCWD, dir.file("b"), false);
    // Each file is given as its folder's descriptor and its name there, with its contents and its
    // full path; a and b must stay open until the write is done.
    const std::vector<FileToWrite> files{{a.get(), "old.html", "one", dir.file("a/old.html")},
                                         {a.get(), "new.svg", "two", dir.file("a/new.svg")},
                                         {b.get(), "index.html", "three", dir.file("b/index.html")}};
    ASSERT_EQ(test::reason_of(write_files_atomically(files, ExistingFile::replaced)), "");

    const std::vector<std::string> log = calls.texts(ordering);
    // first_rename is the position of the first rename into a/old.html, and every file's sync is
    // checked against it.
    const long first_rename = first_of(log, "renameat2 a/.old.html.XXXXXX -> a/old.html");
    for (const std::string file : {"a/old.html", "a/new.svg", "b/index.html"}) {
        SCOPED_TRACE(file);
        const std::size_t slash = file.find('/');
        // The temporary's name is built the same way here: for "a/old.html" slash is 1, so temp is
        // "a/" + "." + "old.html" + ".XXXXXX", which gives "a/.old.html.XXXXXX".
        const std::string temp = file.substr(0, slash + 1) + "." + file.substr(slash + 1) + ".XXXXXX";
        const long written = first_of(log, "write " + temp), synced = first_of(log, "fsync " + temp);
        const long renamed = first_of(log, "renameat2 " + temp + " -> " + file);
        EXPECT_GE(written, 0);
        EXPECT_GT(synced, written) << "the file is synced after it is written";
        // If any file were synced after the first rename, a crash between the two could leave an
        // already renamed name holding bytes that never reached the disk.
        EXPECT_LT(synced, first_rename) << "every file is synced before the first rename";
        EXPECT_GE(renamed, first_rename);
        // file.substr(0, slash) is the folder's name, "a" or "b"; its first sync must come after
        // this file's last rename into it, or the rename may not survive a crash.
        const long folder_synced = first_of(log, "fsync " + file.substr(0, slash));
        EXPECT_GT(folder_synced, last_of(log, "renameat2 " + temp + " -> " + file)) << "its folder is synced after its rename";
        EXPECT_EQ(contents(dir.file(file)), file == "a/old.html" ? "one" : file == "a/new.svg" ? "two" : "three");
    }
    EXPECT_EQ(first_of(log, "renameat2 a/.old.html.XXXXXX -> a/old.html"), first_rename);
}

TEST(DurableWrite, TheRecoveryCopyIsSyncedBeforeItsRenameAndItsFolderAfter) {
    test::TempFolder dir;
    const std::string folder = dir.file("state");
    // The keeper writes into its own state folder, so recording covers only that folder, and names
    // appear relative to it.
    RecoveryKeeper keeper(folder);
    test::RecordingSystemCalls calls(folder);
    // The call's outcome is read from status().
    keeper.keep_now(CopyHeader{"/home/user/year.ftw", "YEAR", 0, {}}, "2012 \r\n");
    ASSERT_EQ(test::reason_of(keeper.status()), "");

    // The copy's name comes from the keeper, and its temporary's name is built from that name, as
    // for the other files.
    const std::string copy = fs::path(keeper.own_copy_path()).filename().string();
    const std::string temp = "." + copy + ".XXXXXX";
    EXPECT_EQ(calls.texts(ordering), (std::vector<std::string>{
                                         "write " + temp,
                                         "fsync " + temp,
                                         "renameat2 " + temp + " -> " + copy,
                                         "fsync .",
                                     }));
}

// With ExistingFile::refused the name must never be taken over. Three file systems are simulated
// by failing calls: one where a rename that may not replace works, one where it fails with EINVAL
// and a hard link is used, and one where the link also fails with EPERM and a plain rename follows
// a look at the name.
TEST(DurableWrite, ANameIsNeverTakenFromAnotherWriterWhereTheFileSystemCannotRenameWithoutReplacing) {
    struct Case {
        const char* rule;
        int rename_failure;  // what a rename that may not replace gets from the file system
        int link_failure;    // what a hard link gets
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"the rename refuses a taken name", 0, 0, {"renameat2 .new.ftw.XXXXXX -> new.ftw"}},
        {"a network file system: a hard link", EINVAL, 0,
         {"renameat2 .new.ftw.XXXXXX -> new.ftw", "linkat .new.ftw.XXXXXX -> new.ftw", "unlinkat .new.ftw.XXXXXX"}},
        {"a memory stick: a look just before the rename", EINVAL, EPERM,
         {"renameat2 .new.ftw.XXXXXX -> new.ftw", "linkat .new.ftw.XXXXXX -> new.ftw",
          "renameat2 .new.ftw.XXXXXX -> new.ftw"}},
    };
    for (const Case& c : cases) {
        for (const bool taken : {false, true}) {
            SCOPED_TRACE(std::string(c.rule) + (taken ? ", the name taken meanwhile" : ""));
            test::TempFolder dir;
            test::RecordingSystemCalls calls(dir.path().string());
            const FileDescriptor folder = open_folder(AT_FDCWD, dir.path().string(), false);
            // Another program puts its file at the name after the check, as the rename is made.
            bool put = false;
            // The other file is put in place on the first call aimed at new.ftw, after any check
            // made before that call but before the call itself runs.
            calls.before = [&](const test::SystemCall& call) {
                if (taken && !put && call.to == "new.ftw") {
                    std::ofstream(dir.file("new.ftw")) << "the other's";
                    put = true;
                }
            };
            // The returned number is the error the recorded call is made to fail with, 0 for none;
            // only a renameat2 with flags is failed, so a renameat2 without flags goes through.
            calls.failure = [&](const test::SystemCall& call) {
                if (call.call == "renameat2" && call.flags != 0) return c.rename_failure;
                return call.call == "linkat" ? c.link_failure : 0;
            };
            const Status written = write_files_atomically({{folder.get(), "new.ftw", "mine", dir.file("new.ftw")}},
                                                          ExistingFile::refused);
            std::vector<std::string> made = calls.texts({"renameat2", "linkat", "unlinkat"});
            // With the name taken, each of the three ways must report EEXIST and leave the other
            // writer's file untouched.
            if (taken) {
                EXPECT_EQ(written.error_number(), EEXIST) << test::reason_of(written);
                EXPECT_EQ(contents(dir.file("new.ftw")), "the other's");
            } else {
                EXPECT_EQ(test::reason_of(written), "");
                EXPECT_EQ(contents(dir.file("new.ftw")), "mine");
                // Without a taken name, the exact calls show which way each case took: the link
                // case also removes its temporary with unlinkat once the link is made.
                EXPECT_EQ(made, c.calls);
            }
            // The temporary is removed whether the write succeeded or was refused.
            EXPECT_EQ(dir.names(), (std::vector<std::string>{"new.ftw"})) << "no temporary file is left";
        }
    }
}

}  // namespace
}  // namespace climora

// A save killed with SIGKILL at any moment leaves the old year or the new one, whole, and the next
// save clears away what the killed ones left.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "files/file_io.h"
#include "tests/support/temp_folder.h"
#include "files/year_file.h"
#include "tests/support/save_loop_years.h"
#include "tests/support/status_text.h"
#include "tests/support/test_seed.h"

// posix_spawn takes the environment as an argument, so the test hands on its own through environ.
extern char** environ;

namespace climora {
namespace {

// Starts the save loop on a file and waits for its first save; returns its process id, -1 on failure.
pid_t start_save_loop(const std::string& path) {
    // The pipe signals readiness: the child's standard output is the pipe's write end, and the
    // test blocks until one byte arrives, which the save loop writes after its first save.
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    std::string program = CLIMORA_SAVE_LOOP;
    std::string file = path;
    char* argv[] = {program.data(), file.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    char byte = 0;
    // A read of 0 (the child exited) or -1 kills and reaps the child, and -1 is returned, so a
    // loop that never got going fails the ASSERT_GT below.
    if (pid > 0 && ::read(ready[0], &byte, 1) != 1) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ::close(ready[0]);
    return pid;
}

TEST(CrashSafety, AKilledSaveLeavesAWholeYearAndTheNextSaveClearsItsLitter) {
    test::TempFolder dir;
    const std::string path = dir.file("year.ftw");
    const std::string texts[2] = {year_file_text(test::save_loop_year(0)), year_file_text(test::save_loop_year(1))};
    // The file holds year 0 before any kill, so every kill must leave one of the two whole texts
    // and never no file.
    ASSERT_EQ(test::reason_of(write_year_file(path, test::save_loop_year(0))), "");

    const unsigned seed = test::test_seed();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> micros(0, 4000);
    // Forty kills at delays of 0 to 4000 microseconds; the seed is in the failure message, so a
    // failing order of kills can be traced.
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t child = start_save_loop(path);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(micros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The loop must still be running when killed; had it exited by itself, the kill would test
        // nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop stopped by itself";
        const Result<std::string> read = read_whole_file(path);
        ASSERT_EQ(test::reason_of(read), "");
        const std::string& text = *read;
        ASSERT_TRUE(text == texts[0] || text == texts[1]) << "kill " << kill << ", seed " << seed << ": "
                                                          << text.size() << " bytes, neither year";
    }

    // This save must also remove the temporary files that killed saves left, so only year.ftw is
    // listed afterwards.
    ASSERT_EQ(test::reason_of(write_year_file(path, test::save_loop_year(0))), "");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"year.ftw"});
}

}  // namespace
}  // namespace climora

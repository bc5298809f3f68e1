// The real window types into a year and is killed at a random moment, by SIGKILL (a crash, a power cut
// as the disk sees it) or by SIGTERM (a logout, systemctl stop). A second start restores the recovery
// copy and saves: every change stored more than two seconds before the kill is in the saved file; after
// SIGTERM every stored change is.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <random>
#include <sstream>

#include "files/year_file.h"
#include "tests/support/test_seed.h"
#include "tests/support/window_fixture.h"

extern char** environ;

namespace climora {
namespace {

using Clock = std::chrono::steady_clock;

struct StoredChange {
    int day = 0;
    std::string value;
    Clock::time_point seen;  // when the line was read: the change was stored at or before it
};

class TypingChild {
public:
    TypingChild(const std::string& file, const std::string& folder, const std::string& settings) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string program = CLIMORA_TYPING_WINDOW;
        std::string a = file, b = folder, c = settings;
        char* argv[] = {program.data(), a.data(), b.data(), c.data(), nullptr};
        if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        out_ = out[0];
    }
    ~TypingChild() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    bool started() const { return pid_ > 0; }

    // Reads the child's stored changes until the deadline, or until it has stored `enough`.
    void read_until(Clock::time_point deadline, std::size_t enough = SIZE_MAX) {
        while (changes.size() < enough) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return;
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(out_, buffer, sizeof buffer);
            if (n <= 0) return;  // the child ended by itself
            const Clock::time_point now = Clock::now();
            partial_.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
                std::istringstream line(partial_.substr(0, end));
                StoredChange change;
                line >> change.day >> change.value;
                change.seen = now;
                changes.push_back(change);
            }
        }
    }
    // Kills the child and gives how it ended.
    int kill_with(int signal) {
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    std::vector<StoredChange> changes;

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string partial_;
};

class RecoveryKill : public test::WindowTest {
protected:
    // One run: the child types for a random time past its first two seconds, is killed, and a second
    // start restores and saves. Gives the changes that must be in the saved file, checked here.
    void kill_and_recover(int signal, std::mt19937& random) {
        const std::string year = path("year.ftw");
        QFile::remove(QString::fromStdString(year));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(CLIMORA_TEST_DATA) + "/seattle-2013.ftw"),
                                QString::fromStdString(year)));
        TypingChild child(year, recovery_dir, path("child.ini"));
        ASSERT_TRUE(child.started());
        // Wait for the first stored change, then type on for 2.2 to 4 seconds.
        child.read_until(Clock::now() + std::chrono::seconds(20), 1);
        ASSERT_FALSE(child.changes.empty()) << "the child stored nothing";
        const auto typing = std::chrono::milliseconds(std::uniform_int_distribution<int>(2200, 4000)(random));
        child.read_until(child.changes.front().seen + typing);
        const Clock::time_point killed = Clock::now();
        const int status = child.kill_with(signal);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;

        // A second start finds the copy, restores it and saves.
        dialogs.answers = {Answer::restore};
        start(year, {1, 1, 2013});
        ASSERT_TRUE(dialogs.answers.empty()) << "no copy was offered";
        window->save_from_menu();
        const Result<YearData> saved = read_year_file(year);
        ASSERT_TRUE(saved) << saved.reason();
        const YearData& data = *saved;
        int checked = 0;
        for (const StoredChange& change : child.changes) {
            if (signal == SIGKILL && change.seen > killed - std::chrono::seconds(2)) continue;
            EXPECT_EQ(data.day_high[static_cast<std::size_t>(change.day)], change.value)
                << "day " << change.day << " of " << child.changes.size() << " changes, killed by " << signal;
            ++checked;
        }
        EXPECT_GT(checked, 0);
        EXPECT_TRUE(QDir(QString::fromStdString(recovery_dir)).entryList({QStringLiteral("*.rcv")}).isEmpty());
        window.reset();
        dialogs.messages.clear();
    }
};

TEST_F(RecoveryKill, EveryChangeStoredTwoSecondsBeforeAKillComesBack) {
    recovery_dir = path("state");
    const unsigned seed = test::test_seed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int run = 0; run < 3; ++run) kill_and_recover(SIGKILL, random);
    kill_and_recover(SIGTERM, random);
}

}  // namespace
}  // namespace climora

#pragma once
// Root may write any file, so a test of a refusal on permissions runs its step as an ordinary user
// (nobody) when the tests run as root. The step runs in a child process either way; only its text
// result comes back.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace climora::test {

inline constexpr uid_t nobody = 65534;

// Drops root to nobody; called in a child process, before anything else runs there.
inline void become_ordinary_user() {
    if (::geteuid() != 0) return;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(127);
}

inline std::string as_ordinary_user(const std::function<std::string()>& step) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        become_ordinary_user();
        const std::string result = step();
        const char* p = result.data();
        for (std::size_t left = result.size(); left > 0;) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the step did not finish";
    return result;
}

}  // namespace climora::test

#include "qt/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace climora {
namespace {

int signal_pipe[2] = {-1, -1};

extern "C" void note_signal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    // Nothing to do when the pipe is full: a signal is already waiting to be handled.
    [[maybe_unused]] const ssize_t ignored = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void watch_quit_signals(QObject* owner, std::function<void(int)> on_signal) {
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default action
    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [on_signal = std::move(on_signal)] {
        char byte = 0;
        while (::read(signal_pipe[0], &byte, 1) == 1) on_signal(byte);
    });
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(number, &action, nullptr);
}

void end_by_signal(int number) {
    ::signal(number, SIG_DFL);
    ::raise(number);
    ::_exit(128 + number);  // the signal was blocked: end as the shell would report it
}

}  // namespace climora

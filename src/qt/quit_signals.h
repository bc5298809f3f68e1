#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, systemctl stop, Ctrl+C in a terminal) turned into a call on the
// Qt thread. The handler itself only writes the signal's number into a pipe, which is all a signal
// handler may safely do; a socket notifier reads it in the event loop.
#include <functional>

class QObject;

namespace climora {

// Calls on_signal(number) in the event loop for each of the three signals. Once per program.
void watch_quit_signals(QObject* owner, std::function<void(int)> on_signal);
// Ends the program by the signal, as it would have ended without a handler (same exit status).
[[noreturn]] void end_by_signal(int number);

}  // namespace climora

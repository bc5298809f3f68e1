/*
 * Forwards each SystemCalls method unchanged to the system call of the same name, and holds one
 * atomic pointer to the calls in use, which starts at the real ones. system_calls() reads that
 * pointer on every call. UseSystemCalls swaps in other calls for as long as it lives and then puts
 * back whichever calls were there before, so nested replacements unwind in reverse order.
 */
#include "files/system_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace climora {
namespace {

class RealSystemCalls final : public SystemCalls {
public:
    int openat(int folder, const char* name, int flags, mode_t mode) override { return ::openat(folder, name, flags, mode); }
    int close(int fd) override { return ::close(fd); }
    ssize_t write(int fd, const void* bytes, std::size_t size) override { return ::write(fd, bytes, size); }
    int fsync(int fd) override { return ::fsync(fd); }
    int mkdirat(int folder, const char* name, mode_t mode) override { return ::mkdirat(folder, name, mode); }
    int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) override {
        return ::renameat2(from_folder, from, to_folder, to, flags);
    }
    int linkat(int from_folder, const char* from, int to_folder, const char* to) override {
        // Flags 0: where from is a symbolic link, the link itself gets the new name, not the file
        // it points to.
        return ::linkat(from_folder, from, to_folder, to, 0);
    }
    int unlinkat(int folder, const char* name, int flags) override { return ::unlinkat(folder, name, flags); }
};

// Both are set before any code runs, so a write made while other globals are built finds them in place.
constinit RealSystemCalls real_calls;
constinit std::atomic<SystemCalls*> calls_in_use{&real_calls};

}  // namespace

// The acquire load pairs with the exchange in UseSystemCalls, so a caller sees the new calls
// object fully built.
SystemCalls& system_calls() { return *calls_in_use.load(std::memory_order_acquire); }

SystemCalls& real_system_calls() { return real_calls; }

// exchange hands back the calls that were in use, which the destructor restores rather than
// resetting to the real ones.
UseSystemCalls::UseSystemCalls(SystemCalls& calls) : before_(calls_in_use.exchange(&calls)) {}

UseSystemCalls::~UseSystemCalls() { calls_in_use.store(before_); }

}  // namespace climora

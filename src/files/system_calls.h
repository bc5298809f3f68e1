#pragma once
// The system calls through which the program changes files and folders, and makes the changes lasting:
// safe writing, folder outputs and recovery copies make them here and nowhere else. The real calls are
// the default; a test puts a recorder in their place to check their order (a file synced before it is
// renamed, its folder synced after) or to change a folder at the very moment of a call. One indirect call
// per system call: the bytes themselves are never handed over one at a time.
//
// Only calls that change something, and the opens and closes of the descriptors they work on, are here;
// looking (stat, reading a folder) and locking go to the system directly.
#include <sys/types.h>

#include <cstddef>
#include <utility>

namespace climora {

class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    // Each does what the system call of its name does, and fails as it fails: -1 with errno set.
    virtual int openat(int folder, const char* name, int flags, mode_t mode) = 0;
    virtual int close(int fd) = 0;
    virtual ssize_t write(int fd, const void* bytes, std::size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int mkdirat(int folder, const char* name, mode_t mode) = 0;
    // flags as renameat2 takes them: 0, or RENAME_NOREPLACE, which fails with EEXIST where the new name
    // is taken and with EINVAL where the file system cannot tell.
    virtual int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) = 0;
    virtual int linkat(int from_folder, const char* from, int to_folder, const char* to) = 0;
    virtual int unlinkat(int folder, const char* name, int flags) = 0;
};

// The calls in use: the real ones unless a test put others in their place.
SystemCalls& system_calls();
// The real calls, for a test's calls to hand on to.
SystemCalls& real_system_calls();

// Puts other calls in place for as long as it lives (a test's recorder). Only while no write is under way.
class UseSystemCalls {
public:
    explicit UseSystemCalls(SystemCalls& calls);
    ~UseSystemCalls();
    UseSystemCalls(const UseSystemCalls&) = delete;
    UseSystemCalls& operator=(const UseSystemCalls&) = delete;

private:
    SystemCalls* before_;
};

// A descriptor opened through system_calls(), closed through it when it goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~FileDescriptor() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset() {
        if (fd_ >= 0) system_calls().close(std::exchange(fd_, -1));
    }

private:
    int fd_ = -1;
};

}  // namespace climora

#pragma once
// System calls made for real and logged with the names of what they touched, so a test can check their
// order (a file synced before its rename, its folder after); a hook runs before each call, for a test that
// changes a folder at that very moment, and a call can be made to fail as a file system would.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "files/system_calls.h"

namespace climora::test {

// One call: its name as the system names it, the path it touched (for a call on a descriptor, the path
// the descriptor was opened at; for a rename or link, the old name) and a rename's or link's new name,
// both relative to the recorder's root folder. The six random letters of a temporary file's name are
// shown as XXXXXX.
struct SystemCall {
    std::string call;
    std::string path;
    std::string to;
    unsigned flags = 0;  // a rename's flags
    bool ok = true;

    std::string text() const { return call + " " + path + (to.empty() ? "" : " -> " + to); }
};

class RecordingSystemCalls final : public SystemCalls {
public:
    // Paths are shown relative to root; the recorder is put in place at once, and taken away when it goes.
    explicit RecordingSystemCalls(std::string root) : root_(std::move(root)), use_(*this) {}

    // Runs before each call is made, with the call (its `ok` not yet known); it may change the file system
    // directly, not through these calls.
    std::function<void(const SystemCall&)> before;
    // An errno to fail the call with instead of making it, or 0 to make it.
    std::function<int(const SystemCall&)> failure;

    std::vector<SystemCall> calls() const {
        const std::lock_guard lock(mutex_);
        return log_;
    }
    // The calls as texts, those of the names given only ("fsync" ...), all of them when none are given.
    std::vector<std::string> texts(const std::vector<std::string>& only = {}) const {
        std::vector<std::string> out;
        for (const SystemCall& call : calls())
            if (only.empty() || std::find(only.begin(), only.end(), call.call) != only.end()) out.push_back(call.text());
        return out;
    }

    int openat(int folder, const char* name, int flags, mode_t mode) override {
        const std::string path = joined(folder, name);
        return make(named("openat", shown(path)), [&] {
            const int fd = real().openat(folder, name, flags, mode);
            if (fd >= 0) remember(fd, path);
            return fd;
        });
    }
    int close(int fd) override {
        const std::string path = name_of(fd);
        return make(named("close", shown(path)), [&] {
            forget(fd);
            return real().close(fd);
        });
    }
    ssize_t write(int fd, const void* bytes, std::size_t size) override {
        return make(named("write", shown(name_of(fd))), [&] { return real().write(fd, bytes, size); });
    }
    int fsync(int fd) override {
        return make(named("fsync", shown(name_of(fd))), [&] { return real().fsync(fd); });
    }
    int mkdirat(int folder, const char* name, mode_t mode) override {
        return make(named("mkdirat", shown(joined(folder, name))), [&] { return real().mkdirat(folder, name, mode); });
    }
    int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) override {
        return make(named("renameat2", shown(joined(from_folder, from)), shown(joined(to_folder, to)), flags),
                    [&] { return real().renameat2(from_folder, from, to_folder, to, flags); });
    }
    int linkat(int from_folder, const char* from, int to_folder, const char* to) override {
        return make(named("linkat", shown(joined(from_folder, from)), shown(joined(to_folder, to))),
                    [&] { return real().linkat(from_folder, from, to_folder, to); });
    }
    int unlinkat(int folder, const char* name, int flags) override {
        return make(named("unlinkat", shown(joined(folder, name))), [&] { return real().unlinkat(folder, name, flags); });
    }

private:
    static SystemCalls& real() { return real_system_calls(); }
    static SystemCall named(std::string call, std::string path, std::string to = {}, unsigned flags = 0) {
        return SystemCall{std::move(call), std::move(path), std::move(to), flags, true};
    }

    template <typename Call>
    auto make(SystemCall call, const Call& real_call) -> decltype(real_call()) {
        if (before) before(call);
        decltype(real_call()) result = -1;
        if (const int error = failure ? failure(call) : 0; error != 0) errno = error;
        else result = real_call();
        const int error_number = errno;
        call.ok = result >= 0;
        {
            const std::lock_guard lock(mutex_);
            log_.push_back(std::move(call));
        }
        errno = error_number;
        return result;
    }

    std::string name_of(int fd) const {
        const std::lock_guard lock(mutex_);
        const auto named = names_.find(fd);
        return named == names_.end() ? "fd " + std::to_string(fd) : named->second;
    }
    void remember(int fd, const std::string& path) {
        const std::lock_guard lock(mutex_);
        names_[fd] = path;
    }
    void forget(int fd) {
        const std::lock_guard lock(mutex_);
        names_.erase(fd);
    }
    std::string joined(int folder, const char* name) const {
        if (folder == AT_FDCWD || name[0] == '/') return name;
        return name_of(folder) + "/" + name;
    }
    // The path from the root, its temporary letters hidden.
    std::string shown(std::string path) const {
        if (path == root_) return ".";
        if (path.rfind(root_ + "/", 0) == 0) path.erase(0, root_.size() + 1);
        const std::size_t slash = path.rfind('/');
        const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
        const std::size_t dot = path.rfind('.');
        const bool temporary = path.size() > start && path[start] == '.' && dot != std::string::npos && dot > start &&
                               path.size() - dot == 7 &&
                               std::all_of(path.begin() + static_cast<std::ptrdiff_t>(dot) + 1, path.end(),
                                           [](unsigned char c) { return std::isalnum(c) != 0; });
        if (temporary) path.replace(dot + 1, 6, "XXXXXX");
        return path;
    }

    std::string root_;
    mutable std::mutex mutex_;
    std::map<int, std::string> names_;
    std::vector<SystemCall> log_;
    UseSystemCalls use_;
};

}  // namespace climora::test

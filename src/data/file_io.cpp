#include "data/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace climora {
namespace {

// A year file is about 9 KB; anything this large is something else, and reading it whole would only
// tie up memory.
constexpr off_t max_file_size = 16 * 1024 * 1024;

std::string system_reason(const std::string& path) { return path + ": " + std::strerror(errno); }

std::string too_large(const std::string& path) { return path + ": the file is too large to be a weather file"; }

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string file_part(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string read_whole_file(const std::string& path, std::string& out) {
    // O_NONBLOCK so that opening a FIFO returns at once instead of waiting for a writer; the type test
    // below then turns it away before any read could block.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return system_reason(path);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const std::string reason = system_reason(path);
        ::close(fd);
        return reason;
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return system_reason(path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return path + ": not an ordinary file (a device, pipe or socket cannot be read as a weather file)";
    }
    if (st.st_size > max_file_size) {
        ::close(fd);
        return too_large(path);
    }
    out.clear();
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string reason = system_reason(path);
            ::close(fd);
            return reason;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
        // The file may grow while it is read; the limit holds for what is read, not only for what fstat saw.
        if (out.size() > static_cast<std::size_t>(max_file_size)) {
            ::close(fd);
            out.clear();
            return too_large(path);
        }
    }
    ::close(fd);
    return {};
}

std::string write_file_atomically(const std::string& path_given, std::string_view bytes) {
    // Saving through a symbolic link replaces the file it points to, so the link stays in place. A link
    // that points nowhere, or a path that does not exist yet, is written as given.
    std::string path = path_given;
    struct stat link_st {};
    if (::lstat(path_given.c_str(), &link_st) == 0 && S_ISLNK(link_st.st_mode)) {
        if (char* target = ::realpath(path_given.c_str(), nullptr)) {
            path = target;
            std::free(target);
        }
    }

    // The temporary file goes beside the file it replaces: rename only works within one file system.
    const std::string folder = folder_of(path);
    std::string temp = folder + "/." + file_part(path) + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return system_reason(path_given);
    temp.assign(name.data());

    // A new file gets the usual permissions (0666 less the umask); a replaced one keeps its own.
    struct stat st {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    if (!write_all(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        const std::string reason = system_reason(path_given);
        ::close(fd);
        ::unlink(temp.c_str());
        return reason;
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = system_reason(path_given);
        ::unlink(temp.c_str());
        return reason;
    }
    // The rename lives in the folder; without this a crash soon after could bring back the old file.
    // The new text is already complete on disk, and some file systems refuse to sync a folder, so a
    // failure here is not reported.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace climora

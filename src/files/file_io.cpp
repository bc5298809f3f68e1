#include "files/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "files/system_calls.h"

namespace climora {
namespace {

// A year file is about 9 KB; anything this large is something else, and reading it whole would only
// tie up memory.
constexpr int max_file_mib = 16;

// The process's file creation mask, read without changing it: setting it to read it would, for a moment,
// give a file another thread creates the wrong permissions. Where the system does not tell it, it is read
// the old way, one thread at a time.
mode_t current_umask() {
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[128];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found) return static_cast<mode_t>(mask & 0777);
    }
    static std::mutex one_at_a_time;
    const std::lock_guard lock(one_at_a_time);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string too_large(const std::string& path, std::string_view advice, int limit_mib) {
    return path + ": the file is larger than " + std::to_string(limit_mib) + " MiB, " + std::string(advice);
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string file_part(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporary files of a save are named ".NAME.XXXXXX" beside NAME, where XXXXXX are six random
// letters and digits. That is 8 bytes longer than NAME, so for a name near the folder's limit on a
// name's length (255 bytes on most file systems) NAME is cut, at a whole UTF-8 character, to leave room:
// a file whose name is legal can always be saved. A cut prefix may also match the temporaries of another
// file whose name starts the same; only stale ones are ever removed, so that costs nothing.
// The longest name the folder takes.
long name_limit(int folder) {
    const long limit = ::fpathconf(folder, _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

std::string temporary_prefix(long limit, const std::string& file) {
    constexpr std::size_t added = 8;  // the leading dot, and the dot and six letters at the end
    std::size_t keep = file.size();
    if (keep + added > static_cast<std::size_t>(limit)) {
        keep = static_cast<std::size_t>(limit) > added ? static_cast<std::size_t>(limit) - added : 0;
        while (keep > 0 && (static_cast<unsigned char>(file[keep]) & 0xC0) == 0x80) --keep;
    }
    return "." + file.substr(0, keep) + ".";
}

bool is_temporary_of(std::string_view entry, const std::string& prefix) {
    if (entry.size() != prefix.size() + 6 || entry.substr(0, prefix.size()) != prefix) return false;
    for (const char c : entry.substr(prefix.size()))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Removes one temporary file of ours if no process holds it: a writer keeps an exclusive lock on its
// temporary file from creation to rename, and the kernel drops the lock when the writer dies, even by
// kill -9. The lock is taken here too, and kept until the file is unlinked, so a writer that has just
// created the file cannot start writing into one that is being removed (it checks the link count
// after it gets its lock). A file we cannot open, or that is not an ordinary file, is left alone.
void remove_if_stale(int dir, const char* entry) {
    const int fd = ::openat(dir, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dir, entry, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino)
        system_calls().unlinkat(dir, entry, 0);
    ::close(fd);
}

// A save killed part way (a crash, kill -9, power loss) leaves its temporary file behind; the next save
// of the same files clears them away, and only them: one pass over the folder serves all its files, whose
// temporary prefixes are given.
void remove_stale_temporaries(int folder, const std::unordered_set<std::string>& prefixes) {
    // A folder the user may write but not list keeps its litter: nothing can be found in it.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* listing = ::fdopendir(listed);
    if (!listing) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= 6 || name.front() != '.') continue;
        const std::string prefix(name.substr(0, name.size() - 6));
        if (prefixes.count(prefix) && is_temporary_of(name, prefix)) remove_if_stale(::dirfd(listing), entry->d_name);
    }
    ::closedir(listing);
}

// Six letters and digits, as mkstemp chooses them: a name another writer almost never has taken.
std::string random_letters() {
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string out(6, ' ');
    for (char& c : out) c = letters[pick(random)];
    return out;
}

// The file a temporary one is, to know it again by its name.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
};

bool is_file(int folder, const std::string& name, const FileId& id) {
    struct stat st {};
    return ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == id.device &&
           st.st_ino == id.inode;
}

// Creates and locks a temporary file of the prefix in the folder, readable and writable by its owner
// only until it is complete; -1 with errno set on failure. Made under a name nothing stood at, never
// through a link.
int create_locked_temporary(int folder, const std::string& prefix, std::string& temp, FileId& id) {
    SystemCalls& calls = system_calls();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix + random_letters();
        const int fd = calls.openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Where the file system has no locks the save goes on unlocked; it is only less safe from a
        // concurrent clean-up, never from a crash.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0) {
            temp = std::move(name);
            id = {st.st_dev, st.st_ino};
            return fd;
        }
        calls.close(fd);  // removed as stale in the moment before it was locked: take another name
    }
    errno = EAGAIN;
    return -1;
}

// Refuses a target the user may not write. Renaming over a file needs only the folder's permission,
// so without this test a read-only file would be replaced all the same.
Status check_writable_target(int folder, const std::string& name, const std::string& path_given, struct stat& st,
                             bool& exists) {
    exists = ::fstatat(folder, name.c_str(), &st, 0) == 0;
    if (!exists) return Done{};
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return system_failure(path_given);
    }
    if (!S_ISREG(st.st_mode)) return Failure{path_given + ": not an ordinary file; it is not replaced by one"};
    if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0) return system_failure(path_given);
    return Done{};
}

}  // namespace

bool write_all(int fd, std::string_view bytes) {
    SystemCalls& calls = system_calls();
    while (!bytes.empty()) {
        const ssize_t n = calls.write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

Result<std::string> read_whole_file(const std::string& path, std::string_view if_too_large) {
    return read_whole_file(path, if_too_large, max_file_mib);
}

namespace {

// A file open for reading, and its size when it was opened.
struct OpenFile {
    int fd;
    std::size_t size;
};

// Opens a file for reading after the checks every read makes: an ordinary file within the limit.
Result<OpenFile> open_for_reading(const std::string& path, std::string_view if_too_large, int limit_mib) {
    // O_NONBLOCK so that opening a FIFO returns at once instead of waiting for a writer; the type test
    // below then turns it away before any read could block.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return system_failure(path);
    // Closes the file on every way out, after the failure has taken errno.
    auto closed = [fd](Failure failure) {
        ::close(fd);
        return failure;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return closed(system_failure(path));
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return closed(system_failure(path));
    }
    if (!S_ISREG(st.st_mode))
        return closed(Failure{path + ": not an ordinary file; a device, pipe or socket is not read"});
    if (st.st_size > static_cast<off_t>(limit_mib) * 1024 * 1024)
        return closed(Failure{too_large(path, if_too_large, limit_mib)});
    return OpenFile{fd, static_cast<std::size_t>(st.st_size)};
}

// Reads from the file at `offset` into the buffer, going on after interruptions: the bytes read (0 at
// the end), or -1 with errno set.
ssize_t read_at(int fd, char* buffer, std::size_t size, off_t offset) {
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, size, offset);
        if (n >= 0 || errno != EINTR) return n;
    }
}

}  // namespace

Result<std::string> read_whole_file(const std::string& path, std::string_view if_too_large, int limit_mib) {
    const Result<OpenFile> opened = open_for_reading(path, if_too_large, limit_mib);
    if (!opened) return opened.failure();
    const int fd = opened->fd;
    const std::size_t limit = static_cast<std::size_t>(limit_mib) * 1024 * 1024;
    // Read straight into the text, which has room for the size the file had and one byte more: reading
    // that byte tells the end apart from a file that grew meanwhile.
    std::string out;
    std::size_t size = 0;
    out.resize(opened->size + 1);
    for (;;) {
        if (size == out.size()) out.resize(out.size() * 2);
        const ssize_t n = read_at(fd, out.data() + size, out.size() - size, static_cast<off_t>(size));
        if (n < 0) {
            Failure failure = system_failure(path);
            ::close(fd);
            return failure;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
        // The file may grow while it is read; the limit holds for what is read, not only for what fstat saw.
        if (size > limit) {
            ::close(fd);
            return Failure{too_large(path, if_too_large, limit_mib)};
        }
    }
    ::close(fd);
    out.resize(size);
    return out;
}

Result<FileInPieces> FileInPieces::open(const std::string& path, std::string_view if_too_large, int limit_mib) {
    const Result<OpenFile> opened = open_for_reading(path, if_too_large, limit_mib);
    if (!opened) return opened.failure();
    FileInPieces file;
    file.fd_ = opened->fd;
    file.path_ = path;
    file.if_too_large_ = if_too_large;
    file.limit_mib_ = limit_mib;
    return file;
}

FileInPieces::~FileInPieces() {
    if (fd_ >= 0) ::close(fd_);
}

Status FileInPieces::read(const std::function<bool(std::string_view)>& take) const {
    // A piece is small enough to stay in the processor's cache, and the memory it takes is taken once:
    // a station's whole record held at once cost more to make room for than to parse.
    constexpr std::size_t piece_size = 256 * 1024;
    const std::unique_ptr<char[]> buffer(new char[piece_size]);
    const std::size_t limit = static_cast<std::size_t>(limit_mib_) * 1024 * 1024;
    std::size_t offset = 0;
    for (;;) {
        const ssize_t n = read_at(fd_, buffer.get(), piece_size, static_cast<off_t>(offset));
        if (n < 0) return system_failure(path_);
        if (n == 0) return Done{};
        offset += static_cast<std::size_t>(n);
        if (offset > limit) return Failure{too_large(path_, if_too_large_, limit_mib_)};
        if (!take(std::string_view(buffer.get(), static_cast<std::size_t>(n)))) return Done{};
    }
}

namespace {

// A file on its way to disk: its temporary file beside it, written, locked and still open.
struct Pending {
    std::string path_given;   // as the caller named it, for messages
    int folder = -1;          // the folder it goes into, held open by the caller
    std::string name;         // its name there: a link's target where the user named a link
    std::string temp_prefix;  // what the names of its temporary files start with
    std::string temp;         // the temporary file's name in the folder
    int fd = -1;
    FileId id;                // the temporary file, which becomes the file
    bool replaces = false;    // a file stood at the name when the temporary file was made
};

Pending pending_file(const std::string& path_given, int folder, const std::string& name, long name_limit) {
    Pending pending;
    pending.path_given = path_given;
    pending.folder = folder;
    pending.name = name;
    pending.temp_prefix = temporary_prefix(name_limit, name);
    return pending;
}

// Saving through a symbolic link replaces the file it points to, so the link stays in place. A link
// that points nowhere, or a path that does not exist yet, is written as given.
std::string replaced_path(const std::string& path_given) {
    struct stat link_st {};
    if (::lstat(path_given.c_str(), &link_st) == 0 && S_ISLNK(link_st.st_mode)) {
        if (char* target = ::realpath(path_given.c_str(), nullptr)) {
            std::string path = target;
            std::free(target);
            return path;
        }
    }
    return path_given;
}

void discard(Pending& pending) {
    if (pending.fd < 0) return;
    SystemCalls& calls = system_calls();
    calls.close(pending.fd);
    calls.unlinkat(pending.folder, pending.temp.c_str(), 0);
    pending.fd = -1;
}

// Writes the bytes to a new, locked temporary file beside the file, with the permissions `mode`. Only
// a name the temporary file is made under is ever opened for writing. owner, when given, is the file
// replaced, whose owner and group the new one takes where we may set them. The temporary file stays open
// in pending; on failure nothing is left behind.
Status fill_temporary(Pending& pending, std::string_view bytes, mode_t mode, const std::optional<struct stat>& owner) {
    // The temporary file goes beside the file it replaces: rename only works within one file system.
    const int fd = create_locked_temporary(pending.folder, pending.temp_prefix, pending.temp, pending.id);
    if (fd < 0) return system_failure(pending.path_given);
    pending.fd = fd;
    // Failing, the file is simply ours: only root may give a file away.
    if (owner && (owner->st_uid != ::geteuid() || owner->st_gid != ::getegid()) &&
        ::fchown(fd, owner->st_uid, owner->st_gid) != 0) {
    }
    if (!write_all(fd, bytes) || ::fchmod(fd, mode) != 0) {
        Failure failure = system_failure(pending.path_given);
        discard(pending);
        return failure;
    }
    return Done{};
}

// The permissions of a new file the user names: 0666 less the umask.
mode_t new_file_mode() { return 0666 & ~current_umask(); }

// The temporary file of a file the user named: a new file gets new_mode (new_file_mode()); a replaced
// one keeps its own permissions, and its owner and group where we may set them (a save by root keeps a
// user's file the user's). A file that exists is refused with EEXIST where it is not to be replaced.
Status write_temporary(Pending& pending, std::string_view bytes, mode_t new_mode, ExistingFile existing) {
    struct stat st {};
    bool exists = false;
    if (Status writable = check_writable_target(pending.folder, pending.name, pending.path_given, st, exists); !writable)
        return writable;
    if (exists && existing == ExistingFile::refused) {
        errno = EEXIST;
        return system_failure(pending.path_given);
    }
    pending.replaces = exists;
    const std::optional<struct stat> owner = exists ? std::optional<struct stat>(st) : std::nullopt;
    return fill_temporary(pending, bytes, exists ? st.st_mode & 07777 : new_mode, owner);
}

// Gives the written file its name; -1 with errno set on failure. Where the name is not to be replaced,
// a file that another program put there since it was checked makes it fail with EEXIST, and the check
// and the rename are one step: nothing can come between them.
int rename_temporary(const Pending& pending, ExistingFile existing) {
    SystemCalls& calls = system_calls();
    const char* temp = pending.temp.c_str();
    const char* name = pending.name.c_str();
    if (existing == ExistingFile::replaced) return calls.renameat2(pending.folder, temp, pending.folder, name, 0);
    if (calls.renameat2(pending.folder, temp, pending.folder, name, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return -1;
    // The file system cannot rename without replacing (a network file system): a second link to the file
    // under its name fails the same way where the name is taken, and the temporary name then goes.
    if (calls.linkat(pending.folder, temp, pending.folder, name) == 0) {
        calls.unlinkat(pending.folder, temp, 0);
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return -1;
    // Nor can it link (a memory stick's FAT): the name is looked at just before the rename, which leaves
    // another writer the moment between the two, not the time of the writing.
    struct stat st {};
    if (::fstatat(pending.folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return calls.renameat2(pending.folder, temp, pending.folder, name, 0);
}

// Renamed while still locked, so a clean-up by another save cannot take it in between. The text is on
// disk already, so closing cannot lose it.
Status rename_into_place(Pending& pending, ExistingFile existing) {
    if (rename_temporary(pending, existing) != 0) {
        Failure failure = system_failure(pending.path_given);
        discard(pending);
        return failure;
    }
    system_calls().close(pending.fd);
    pending.fd = -1;
    return Done{};
}

// Syncs the open files, several at a time; the index of the first that failed (errno set), or none.
// A file system makes the syncs that come together lasting with one commit of its journal, so a hundred
// files cost about what a few do one after the other. A sync of the whole file system would cost as
// little when the machine is quiet, but it waits for whatever other programs have left unwritten
// (a build beside us: ten times as long), and makes them wait for it.
std::optional<std::size_t> sync_together(const std::vector<int>& fds) {
    constexpr std::size_t most_at_once = 16;
    SystemCalls& calls = system_calls();
    std::atomic<std::size_t> next{0}, failed{fds.size()};
    std::atomic<int> failed_errno{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < fds.size();)
            if (calls.fsync(fds[i]) != 0) {
                std::size_t none = fds.size();
                if (failed.compare_exchange_strong(none, i)) failed_errno = errno;
            }
    };
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < std::min(most_at_once, fds.size()); ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: those there are do the rest
        }
    }
    work();
    for (std::thread& helper : helpers) helper.join();
    if (failed == fds.size()) return std::nullopt;
    errno = failed_errno;
    return failed.load();
}

// Makes the written temporary files lasting before any is renamed.
Status sync_written(const std::vector<Pending>& batch) {
    std::vector<int> fds;
    fds.reserve(batch.size());
    for (const Pending& pending : batch) fds.push_back(pending.fd);
    if (const std::optional<std::size_t> failed = sync_together(fds)) return system_failure(batch[*failed].path_given);
    return Done{};
}

// Makes one written temporary file lasting, renames it over its name and makes the rename lasting: the
// rename lives in the folder, and without its sync a crash soon after could bring back the old file.
// The new text is already complete on disk, and some file systems refuse to sync a folder, so a failure
// of that last sync is not reported.
Status finish_one(Pending& pending) {
    if (system_calls().fsync(pending.fd) != 0) {
        Failure failure = system_failure(pending.path_given);
        discard(pending);
        return failure;
    }
    if (Status renamed = rename_into_place(pending, ExistingFile::replaced); !renamed) return renamed;
    (void)system_calls().fsync(pending.folder);
    return Done{};
}

// The permissions a file written alone takes: those of the file it replaces (the mode given for a new
// one), as a file the user names; or the mode given, whatever stood there, as a file of the program's own.
enum class Permissions { of_replaced_file, given };

// Writes one file through a temporary file in its folder, which is opened by the path (a link on the way
// followed, as the user named it) and held until the rename is made lasting.
Status write_one(const std::string& path_given, const std::string& path, std::string_view bytes, mode_t mode,
                 Permissions permissions) {
    const FileDescriptor folder = open_folder(AT_FDCWD, folder_of(path), true);
    if (!folder.valid()) return system_failure(path_given);
    Pending pending = pending_file(path_given, folder.get(), file_part(path), name_limit(folder.get()));
    remove_stale_temporaries(folder.get(), {pending.temp_prefix});
    Status written = permissions == Permissions::of_replaced_file
                         ? write_temporary(pending, bytes, mode, ExistingFile::replaced)
                         : fill_temporary(pending, bytes, mode, std::nullopt);
    if (!written) return written;
    return finish_one(pending);
}

// Files held open at a time, each with its lock: every batch waits for its syncs before the next begins,
// so a batch is as large as the process's limit of open files allows, leaving room for the rest of the
// program. The soft limit is raised towards the hard one where that is needed: that is what it is for.
std::size_t batch_size(std::size_t files) {
    constexpr rlim_t kept_free = 64, most = 4096, least = 16;
    const rlim_t wanted = std::min<rlim_t>(files, most) + kept_free;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 256;
    if (limit.rlim_cur < wanted && limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = std::min(wanted, limit.rlim_max);
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return static_cast<std::size_t>(std::max(least, std::min(limit.rlim_cur, wanted) - kept_free));
}

// A file a batch put under a name where none stood.
struct Added {
    int folder;
    std::string name;
    FileId id;
};

// A failed batch takes back the files it added, so that a refused job leaves no file of its own where
// there was none; a name that another program has filled since holds that program's file, and stays.
void take_back(const std::vector<Added>& added) {
    for (const Added& file : added)
        if (is_file(file.folder, file.name, file.id)) system_calls().unlinkat(file.folder, file.name.c_str(), 0);
}

}  // namespace

FileDescriptor open_folder(int at, const std::string& name, bool follow_link) {
    const int no_link = follow_link ? 0 : O_NOFOLLOW;
    SystemCalls& calls = system_calls();
    FileDescriptor folder(calls.openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | no_link, 0));
    if (folder.valid() || errno != EACCES) return folder;
    // A folder the user may write but not list: held as a place only, which serves every call but its sync.
    return FileDescriptor(calls.openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC | no_link, 0));
}

Status write_file_atomically(const std::string& path_given, std::string_view bytes) {
    return write_one(path_given, replaced_path(path_given), bytes, new_file_mode(), Permissions::of_replaced_file);
}

Status replace_name_atomically(const std::string& path, std::string_view bytes, mode_t mode) {
    return write_one(path, path, bytes, mode, Permissions::given);
}

Status write_files_atomically(const std::vector<FileToWrite>& files, ExistingFile existing) {
    // What is the same for every file, or for every file of a folder, is asked of the system once.
    const mode_t new_mode = new_file_mode();
    std::vector<Pending> pending(files.size());
    std::map<int, long> name_limits;
    std::map<int, std::unordered_set<std::string>> prefixes_by_folder;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int folder = files[i].folder;
        auto limit = name_limits.find(folder);
        if (limit == name_limits.end()) limit = name_limits.emplace(folder, name_limit(folder)).first;
        pending[i] = pending_file(files[i].path, folder, files[i].name, limit->second);
        prefixes_by_folder[folder].insert(pending[i].temp_prefix);
    }
    for (const auto& [folder, prefixes] : prefixes_by_folder) remove_stale_temporaries(folder, prefixes);

    std::vector<Added> added;
    const std::size_t batch_files = batch_size(files.size());
    for (std::size_t first = 0; first < files.size(); first += batch_files) {
        const std::size_t end = std::min(files.size(), first + batch_files);
        Status status = Done{};
        std::size_t written = first;
        for (; written < end && status; ++written)
            status = write_temporary(pending[written], files[written].bytes, new_mode, existing);
        std::vector<Pending> batch(std::make_move_iterator(pending.begin() + static_cast<std::ptrdiff_t>(first)),
                                   std::make_move_iterator(pending.begin() + static_cast<std::ptrdiff_t>(written)));
        if (status) status = sync_written(batch);
        for (Pending& file : batch) {
            if (!status || file.fd < 0) continue;
            status = rename_into_place(file, existing);
            if (status && !file.replaces) added.push_back({file.folder, file.name, file.id});
        }
        for (Pending& file : batch) discard(file);
        if (!status) {
            take_back(added);
            return status;
        }
    }
    std::vector<int> folders;
    for (const auto& [folder, prefixes] : prefixes_by_folder) folders.push_back(folder);
    (void)sync_together(folders);
    return Done{};
}

}  // namespace climora

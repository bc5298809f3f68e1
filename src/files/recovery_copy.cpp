#include "files/recovery_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "data/calendar.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "files/system_calls.h"
#include "files/year_file.h"

namespace climora {
namespace {

constexpr std::string_view first_line = "Climora recovery copy 1";
constexpr std::string_view copy_suffix = ".rcv";
constexpr std::string_view lock_suffix = ".lock";
constexpr const char* unnamed_base = "unnamed-new-year";
// A copy is about 10 KB; anything this large is something else, and reading it whole would only tie up
// memory.
constexpr off_t max_copy_size = 16 * 1024 * 1024;

std::string hex64(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// Paths and names may hold any byte but "/" and NUL, a line end too: those a header line cannot hold,
// and the escape character itself, are written as %XX.
std::string escaped(std::string_view text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c < 0x20 || c == 0x7f || c == '%') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        if (i + 2 >= text.size()) return std::nullopt;
        const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (ec != std::errc() || end != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

template <typename T>
bool number_from(std::string_view text, T& out, int base = 10) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Takes the next header line "key value"; false when the text ends or the key is another.
bool header_value(std::string_view& text, std::string_view key, std::string_view& value) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key || line[key.size()] != ' ') return false;
    value = line.substr(key.size() + 1);
    return true;
}

bool parse_fingerprint(std::string_view value, FileFingerprint& out) {
    if (value == "none") return true;
    const std::size_t a = value.find(' ');
    const std::size_t b = a == std::string_view::npos ? a : value.find(' ', a + 1);
    if (b == std::string_view::npos) return false;
    out.exists = true;
    return number_from(value.substr(0, a), out.size) && number_from(value.substr(a + 1, b - a - 1), out.mtime_ns) &&
           number_from(value.substr(b + 1), out.hash, 16);
}

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "<base>.<n>.rcv" split into its base and slot; false for any other name.
bool split_copy_name(std::string_view name, std::string& base, int& slot) {
    if (!ends_with(name, copy_suffix)) return false;
    name.remove_suffix(copy_suffix.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    if (!number_from(name.substr(dot + 1), slot) || slot < 1 || slot > max_copy_slot) return false;
    base = std::string(name.substr(0, dot));
    return true;
}

constexpr const char* a_link = "a symbolic link, which is never followed in the state folder";

// What stands at a name that is not an ordinary file, in words that follow "it is".
std::string what_it_is(const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return a_link;
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a pipe";
    return "a device or socket, not a file";
}

// The failure of the system call just made: what comes before the system's description (empty, or a
// name and ": "), and errno kept beside it. Called straight after the failing call.
Failure system_error(const std::string& before = {}) {
    const int error_number = errno;
    return Failure{before + std::strerror(error_number), error_number};
}

// Whether anything stands at a name (a link that points nowhere too).
bool name_taken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// An exclusive flock on a file opened for reading. Where the file system emulates flock with byte-range
// locks (NFS), an exclusive lock needs a descriptor open for writing: the file already opened is then
// opened again through its descriptor, which names that very file and no link.
bool lock_without_waiting(int& fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EBADF) return false;
    SystemCalls& calls = system_calls();
    const int writable = calls.openat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDWR | O_CLOEXEC, 0);
    if (writable < 0) return false;
    calls.close(fd);
    fd = writable;
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Removes a name only while it holds an ordinary file: whatever else stands there is not ours.
void remove_if_ordinary(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) system_calls().unlinkat(AT_FDCWD, path.c_str(), 0);
}

// The whole of an open copy; errno is taken where a call fails.
Result<std::string> read_open_copy(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return system_error();
    if (!S_ISREG(st.st_mode)) return Failure{"it is " + what_it_is(st)};
    const Failure too_large{"it is larger than 16 MiB, far larger than a recovery copy (about 10 KB)"};
    if (st.st_size > max_copy_size) return too_large;
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return system_error();
        }
        if (n == 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
        // The limit holds for what is read, not only for what fstat saw: the file may grow.
        if (text.size() > static_cast<std::size_t>(max_copy_size)) return too_large;
    }
}

bool has_entries(const YearData& year) {
    for (int i = 1; i <= max_day_index; ++i) {
        const auto d = static_cast<std::size_t>(i);
        if (!year.day_high[d].empty() || !year.day_low[d].empty() || year.day_prec[d] != 0 || !year.day_note[d].empty())
            return true;
    }
    return false;
}

}  // namespace

std::uint64_t text_hash(std::string_view bytes) {
    // FNV-1a: tells two versions of a small file apart; it guards against accidents, not against an attacker.
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

FileFingerprint file_fingerprint(const std::string& path) {
    FileFingerprint print;
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return print;
    const Result<std::string> bytes = read_whole_file(path);
    if (!bytes) return print;
    print.exists = true;
    print.size = static_cast<std::int64_t>(bytes->size());
    print.mtime_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    print.hash = text_hash(*bytes);
    return print;
}

bool file_changed(const FileFingerprint& then, const FileFingerprint& now) {
    if (then.exists != now.exists) return true;
    return then.exists && (then.size != now.size || then.hash != now.hash);
}

std::string recovery_copy_text(const CopyHeader& header, std::string_view year_text) {
    std::string out(first_line);
    out += "\npath " + escaped(header.file_path);
    out += "\nname " + escaped(header.file_name);
    out += "\nwritten " + std::to_string(header.written_at);
    out += "\nfile ";
    const FileFingerprint& b = header.basis;
    out += b.exists ? std::to_string(b.size) + " " + std::to_string(b.mtime_ns) + " " + hex64(b.hash) : "none";
    out += "\nyear-bytes " + std::to_string(year_text.size());
    out += "\n\n";
    out += year_text;
    return out;
}

Result<RecoveryCopy> parse_recovery_copy(std::string_view text) {
    const Failure damaged{"it is not a whole recovery copy"};
    if (text.substr(0, first_line.size()) != first_line || text.size() == first_line.size() ||
        text[first_line.size()] != '\n')
        return Failure{"it is not a recovery copy of this program"};
    text.remove_prefix(first_line.size() + 1);
    RecoveryCopy copy;
    std::string_view path, name, written, file, bytes;
    std::size_t year_bytes = 0;
    if (!header_value(text, "path", path) || !header_value(text, "name", name) ||
        !header_value(text, "written", written) || !header_value(text, "file", file) ||
        !header_value(text, "year-bytes", bytes) || !number_from(written, copy.header.written_at) ||
        !parse_fingerprint(file, copy.header.basis) || !number_from(bytes, year_bytes) || text.substr(0, 1) != "\n")
        return damaged;
    text.remove_prefix(1);
    std::optional<std::string> file_path = unescaped(path), file_name = unescaped(name);
    if (!file_path || !file_name || file_name->empty()) return damaged;
    // A copy cut short, or with anything after its year, is not trusted.
    if (text.size() != year_bytes) return damaged;
    Result<YearData> year = parse_year_text(text);
    if (!year) return Failure{"its year is damaged: " + year.reason()};
    copy.header.file_path = std::move(*file_path);
    copy.header.file_name = std::move(*file_name);
    copy.year = std::move(year).value();
    return copy;
}

Result<RecoveryCopy> read_recovery_copy(const std::string& path) {
    // Looked at before it is opened, so that a pipe or device is never opened at all.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return system_error();
    if (!S_ISREG(st.st_mode)) return Failure{"it is " + what_it_is(st)};
    // It may have been swapped since: the open follows no link, and what it opened is looked at again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) return Failure{std::string("it is ") + a_link};
        return system_error();
    }
    Result<std::string> text = read_open_copy(fd);
    ::close(fd);
    if (!text) return text.failure();
    return parse_recovery_copy(*text);
}

bool changes_at_stake(bool is_saved, const std::string& file_path, const YearData& year, std::string_view year_text,
                      const FileFingerprint& basis) {
    if (is_saved) return false;
    if (file_path.empty()) return has_entries(year);
    if (!basis.exists) return true;
    // Unsaved, yet byte for byte what the file held (the edit screen entered and left): nothing to lose.
    return basis.size != static_cast<std::int64_t>(year_text.size()) || basis.hash != text_hash(year_text);
}

std::string recovery_folder(const char* xdg_state_home, const char* home) {
    if (xdg_state_home && xdg_state_home[0] == '/') return std::string(xdg_state_home) + "/climora";
    if (home && home[0] == '/') return std::string(home) + "/.local/state/climora";
    return {};
}

Status check_recovery_folder(const std::string& folder) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : std::filesystem::path(folder)) {
        partial /= part;
        if (system_calls().mkdirat(AT_FDCWD, partial.c_str(), 0700) != 0 && errno != EEXIST)
            return system_error(folder + " cannot be made: " + partial.string() + ": ");
    }
    // The folder itself may be a link the user made to a folder elsewhere: that is followed.
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return system_error(folder + ": ");
    if (!S_ISDIR(st.st_mode)) return Failure{folder + " is a file, not a folder"};
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return system_error(folder + ": ");
    return Done{};
}

std::string absolute_path(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

std::string copy_base_name(const std::string& absolute_file_path) {
    if (absolute_file_path.empty()) return unnamed_base;
    // A readable name helps a user who looks into the folder; the hash keeps it unique.
    std::string name = short_name(absolute_file_path).substr(0, 48);
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        if (!plain) c = '_';
    }
    return name + "-" + hex64(text_hash(absolute_file_path));
}

std::string slot_copy_name(const std::string& base, int slot) {
    return base + "." + std::to_string(slot) + std::string(copy_suffix);
}

std::string slot_lock_name(const std::string& base, int slot) {
    return base + "." + std::to_string(slot) + std::string(lock_suffix);
}

CopyLock::~CopyLock() {
    if (fd_ >= 0) system_calls().close(fd_);
}

CopyLock::CopyLock(CopyLock&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }

CopyLock& CopyLock::operator=(CopyLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) system_calls().close(fd_);
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

Result<std::optional<CopyLock>> CopyLock::try_take(const std::string& lock_path) {
    const std::string named_as = "its lock file " + lock_path;
    for (int attempt = 0; attempt < 4; ++attempt) {
        struct stat named {};
        if (::lstat(lock_path.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
            return Failure{named_as + " is " + what_it_is(named)};
        // Opened for reading only, never following a link, and looked at before it is locked.
        int fd = system_calls().openat(AT_FDCWD, lock_path.c_str(),
                                       O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == ELOOP) return Failure{named_as + " is " + a_link};
            return system_error(named_as + ": ");
        }
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            system_calls().close(fd);
            return Failure{named_as + " is not an ordinary file"};
        }
        if (!lock_without_waiting(fd)) {
            system_calls().close(fd);
            return std::optional<CopyLock>();
        }
        // The holder before us may have removed the file between our open and our lock: a lock on a
        // file no longer at that name shows nothing to anyone, so take the one that is there now.
        if (::fstat(fd, &held) == 0 && ::lstat(lock_path.c_str(), &named) == 0 && same_file(held, named)) {
            CopyLock lock;
            lock.fd_ = fd;
            lock.path_ = lock_path;
            return std::optional<CopyLock>(std::move(lock));
        }
        system_calls().close(fd);
    }
    return std::optional<CopyLock>();
}

void CopyLock::remove() {
    if (fd_ < 0) return;
    struct stat held {}, named {};
    if (::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && same_file(held, named))
        system_calls().unlinkat(AT_FDCWD, path_.c_str(), 0);
    system_calls().close(fd_);
    fd_ = -1;
}

void discard_copy(FoundCopy& found) {
    remove_if_ordinary(found.copy_path);
    found.lock.remove();
}

std::vector<FoundCopy> find_free_copies(const std::string& folder, const std::string& file_path, bool all_files) {
    std::vector<FoundCopy> found;
    if (folder.empty()) return found;
    const std::string wanted_base = copy_base_name(file_path);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return found;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) names.emplace_back(entry->d_name);
    ::closedir(listing);
    std::sort(names.begin(), names.end());

    for (const std::string& name : names) {
        std::string base;
        int slot = 0;
        if (!split_copy_name(name, base, slot) || (!all_files && base != wanted_base)) continue;
        const std::string copy_path = folder + "/" + name;
        Result<std::optional<CopyLock>> lock = CopyLock::try_take(folder + "/" + slot_lock_name(base, slot));
        if (!lock) {
            found.push_back({copy_path, base, slot, CopyLock(), lock.failure()});
            continue;
        }
        if (!lock->has_value()) continue;  // a running program keeps this copy
        Result<RecoveryCopy> content = read_recovery_copy(copy_path);
        if (!content && !name_taken(copy_path)) continue;  // removed by its program a moment ago
        found.push_back({copy_path, base, slot, std::move(*lock.value()), std::move(content)});
    }
    auto rank = [](const FoundCopy& c) { return c.content ? c.content->header.written_at : INT64_MIN; };
    std::stable_sort(found.begin(), found.end(), [&](const FoundCopy& a, const FoundCopy& b) {
        if (a.content.ok() != b.content.ok()) return !a.content.ok();
        return rank(a) > rank(b);
    });
    return found;
}

std::string recovery_time_text(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local {};
    if (!::localtime_r(&t, &local)) return "an unknown time";
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", local.tm_hour, local.tm_min);
    return std::string(month_abbr[static_cast<std::size_t>(local.tm_mon + 1)]) + " " + std::to_string(local.tm_mday) + ", " +
           std::to_string(local.tm_year + 1900) + " " + clock;
}

std::string recovery_prompt(const RecoveryCopy& copy, const FileFingerprint& now_on_disk) {
    const CopyHeader& h = copy.header;
    const std::string name =
        h.file_path.empty() ? "a new year (" + std::to_string(copy.year.file_year) + ")" : h.file_path;
    std::string text = "Unsaved changes to " + name + " from " + recovery_time_text(h.written_at) +
                       " were recovered. Restore them?";
    if (!h.file_path.empty() && file_changed(h.basis, now_on_disk)) {
        text += now_on_disk.exists
                    ? "\n\nThe file has changed on disk since these changes began: saving the restored changes "
                      "would replace what changed there."
                    : "\n\nThe file is no longer on disk: the restored changes are the only copy until you save "
                      "them.";
    }
    return text;
}

std::string unreadable_copy_message(const std::string& copy_path, const std::string& reason) {
    return "The recovery copy " + copy_path + " cannot be read: " + reason +
           ".\n\nIt is kept as it is and not used; delete it when you no longer need it.";
}

}  // namespace climora

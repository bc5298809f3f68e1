#include "files/output_target.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/file_io.h"
#include "files/year_file.h"

namespace climora {
namespace {

// Set once at start by guard_standard_streams, before any other thread runs.
bool standard_output_closed = false;

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The input that is the same file as the output, if any. An input that cannot be looked at cannot be
// the output either.
const std::string* input_matching(const struct stat& out, const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        struct stat in {};
        if (!input.empty() && ::stat(input.c_str(), &in) == 0 && same_file(in, out)) return &input;
    }
    return nullptr;
}

std::string is_an_input(const std::string& output, const std::string& input) {
    return output + ": this is the input file " + input + "; a job never writes over its own input";
}

enum class Target { standard_output, new_file, ordinary_file, in_place };

// Why an ordinary file may not be replaced without --force: it holds a weather year. Empty otherwise.
std::string holds_a_year(const std::string& output) {
    const Result<YearData> year = read_year_file(output);
    if (!year) return {};
    return output + " holds a weather year (" + std::to_string(year->file_year) + "); --force writes over it";
}

// Sorts the output into one of the targets above, or gives why it is refused.
Status classify(const std::string& output, const std::vector<std::string>& inputs, bool force, Target& target) {
    if (output.empty()) return Failure{"no output was named"};
    struct stat st {};
    if (output == standard_output_name) {
        target = Target::standard_output;
        if (standard_output_closed) return Failure{"standard output is closed; nothing was written"};
        // A shell's ">> year.ftw" makes standard output the input itself.
        if (::fstat(STDOUT_FILENO, &st) == 0)
            if (const std::string* input = input_matching(st, inputs))
                return Failure{is_an_input("standard output", *input)};
        return Done{};
    }
    if (::stat(output.c_str(), &st) != 0) {
        if (errno != ENOENT) return system_failure(output);
        target = Target::new_file;
        return Done{};
    }
    if (const std::string* input = input_matching(st, inputs)) return Failure{is_an_input(output, *input)};
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return system_failure(output);
    }
    if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
        return Failure{output + ": a block device or socket is not written to"};
    if (::faccessat(AT_FDCWD, output.c_str(), W_OK, AT_EACCESS) != 0) return system_failure(output);
    target = S_ISREG(st.st_mode) ? Target::ordinary_file : Target::in_place;
    if (target == Target::ordinary_file && !force)
        if (std::string year = holds_a_year(output); !year.empty()) return Failure{year};
    return Done{};
}

// A device or FIFO is opened as it is, never created or truncated; O_NOCTTY keeps a terminal from
// becoming the program's own. Opening a FIFO waits for a reader, as any writer into a pipe does.
Status write_in_place(const std::string& output, std::string_view bytes) {
    const int fd = ::open(output.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return system_failure(output);
    struct stat st {};
    // What was checked by name may have been swapped for an ordinary file since; that would be written
    // in place without the temporary file's protection.
    if (::fstat(fd, &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
        ::close(fd);
        return Failure{output + ": the output changed while it was being made; nothing was written"};
    }
    if (!write_all(fd, bytes)) {
        Failure failure = system_failure(output);
        ::close(fd);
        return failure;
    }
    if (::close(fd) != 0) return system_failure(output);
    return Done{};
}

}  // namespace

bool output_has_suffix(std::string_view output, std::string_view suffix) {
    if (output.size() < suffix.size()) return false;
    const std::string_view tail = output.substr(output.size() - suffix.size());
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(tail.begin(), tail.end(), suffix.begin(), suffix.end(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

Status check_output_target(const std::string& output, const std::vector<std::string>& inputs, bool force) {
    Target target{};
    return classify(output, inputs, force, target);
}

Status check_new_output(const std::string& output, const std::vector<std::string>& inputs, bool force) {
    Target target{};
    if (Status allowed = classify(output, inputs, force, target); !allowed) return allowed;
    if (target == Target::ordinary_file && !force) return Failure{output + " exists; --force writes over it"};
    return Done{};
}

Status write_output(const std::string& output, std::string_view bytes, const std::vector<std::string>& inputs,
                    bool force) {
    Target target{};
    if (Status allowed = classify(output, inputs, force, target); !allowed) return allowed;
    switch (target) {
        case Target::standard_output:
            if (!write_all(STDOUT_FILENO, bytes)) {
                // Open for reading only (1</dev/null) is as good as closed to a writer.
                if (errno == EBADF) return Failure{"standard output is closed; nothing was written", EBADF};
                return system_failure("standard output");
            }
            return Done{};
        case Target::in_place: return write_in_place(output, bytes);
        case Target::new_file:
        case Target::ordinary_file: break;
    }
    return write_file_atomically(output, bytes);
}

void guard_standard_streams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        if (stream == STDOUT_FILENO) standard_output_closed = true;
        // Opened in order, so the lowest free descriptor is the stream's own.
        const int fd = ::open("/dev/null", O_RDWR | O_NOCTTY);
        if (fd >= 0 && fd != stream) {
            ::dup2(fd, stream);
            ::close(fd);
        }
    }
}

ScratchFile::ScratchFile() {
    fd_ = ::memfd_create("climora-output", MFD_CLOEXEC);
    if (fd_ >= 0) path_ = "/proc/self/fd/" + std::to_string(fd_);
}

ScratchFile::~ScratchFile() {
    if (fd_ >= 0) ::close(fd_);
}

Result<std::string> ScratchFile::contents() const {
    if (fd_ < 0) return Failure{"no scratch file"};
    std::string out;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd_, buffer, sizeof buffer, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return system_failure("scratch file");
        }
        if (n == 0) return out;
        out.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

}  // namespace climora

#pragma once
// Whole-file reading and safe writing, shared by the year file and the settings file.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/result.h"
#include "files/system_calls.h"

namespace climora {

// What a file over the size limit is told: the reason goes on "PATH: the file is larger than 16 MiB, ".
inline constexpr std::string_view too_large_for_a_year = "far larger than a weather file (about 9 KB); it is not one";

// Reads a file whole. Only ordinary files of at most 16 MiB are read: a pipe or device would block or
// never end. A failure's reason starts with the path: the system's description (its errno kept in the
// failure) or why the file was refused (if_too_large says what to make of a larger file).
Result<std::string> read_whole_file(const std::string& path, std::string_view if_too_large = too_large_for_a_year);
// The same with another limit, in MiB, for files that are larger by nature (a station's whole record).
Result<std::string> read_whole_file(const std::string& path, std::string_view if_too_large, int limit_mib);

// A file read a piece at a time, after the checks read_whole_file makes: a station's whole record is
// megabytes, and passes through a small buffer instead of being held whole.
class FileInPieces {
public:
    // The file opened, or why it cannot be read, as read_whole_file says it.
    static Result<FileInPieces> open(const std::string& path, std::string_view if_too_large, int limit_mib);
    FileInPieces(FileInPieces&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), if_too_large_(std::move(other.if_too_large_)),
          limit_mib_(other.limit_mib_) {}
    FileInPieces& operator=(FileInPieces&&) = delete;
    ~FileInPieces();

    // Hands the file from its start to `take`, a piece at a time in order (a line may run on from one piece
    // into the next), until its end or until take returns false; it may be read again. A failure's reason
    // starts with the path.
    Status read(const std::function<bool(std::string_view)>& take) const;

private:
    FileInPieces() = default;
    int fd_ = -1;
    std::string path_;
    std::string if_too_large_;
    int limit_mib_ = 0;
};

// Writes bytes to a temporary file in the same folder, flushes it to disk and renames it over path, so
// the old file stays whole until the new one is complete. An existing file keeps its permissions; a
// path that is a symbolic link has the file it points to replaced, and stays a link. An existing file
// the user may not write is refused with the system's reason, as is anything but an ordinary file.
// Temporary files that earlier saves of the same file left behind when they were killed are removed.
// A failure's reason is the system's description of it.
Status write_file_atomically(const std::string& path, std::string_view bytes);

// As write_file_atomically, for a file the program keeps in a folder of its own: the new file, with the
// permissions `mode`, is renamed over the name itself, whatever stands there. A link at the name is
// replaced, never followed; no name that exists is opened for writing; a folder at the name is refused.
Status replace_name_atomically(const std::string& path, std::string_view bytes, mode_t mode);

// One file of many written together: its name in a folder the caller holds open until the write returns.
struct FileToWrite {
    int folder;
    std::string name;
    std::string_view bytes;
    std::string path;  // the file as the user knows it, for messages
};

// What a write does where a file stands at the name: replaces it, or refuses the write with EEXIST.
enum class ExistingFile { replaced, refused };

// Writes many files, each as safely as write_file_atomically writes one (a temporary file beside it,
// complete on disk before it is renamed over the old file, and the rename made lasting), in about the
// time of a few syncs instead of two per file: the temporary files of a batch are written, synced
// together (the file system commits syncs that come together at once), all renamed, and their folders
// synced together at the end. A job killed part way leaves only whole files (and temporary ones that the
// next write of the same names removes). Names are taken as they stand in their folders: a link there
// is replaced, never followed. Where existing files are refused, a file that another program puts at a
// name while the batch writes is never replaced: the check is the rename itself. The first failure stops
// it: the files that replaced others by then stay, those added under free names are taken back, the rest
// are left as they were.
Status write_files_atomically(const std::vector<FileToWrite>& files, ExistingFile existing);

// A folder opened to write into it by name (`at` and `name` as openat takes them). follow_link: a link at
// the name is followed (a folder the user named) or refused with ENOTDIR (a folder of the program's own).
// Readable where the user may read it, so that it can be synced, else held as a place only. Not valid, with
// errno set, when it cannot be opened.
FileDescriptor open_folder(int at, const std::string& name, bool follow_link);

// Writes all bytes to an open file, going on after interruptions; false with errno set on failure.
[[nodiscard]] bool write_all(int fd, std::string_view bytes);

}  // namespace climora

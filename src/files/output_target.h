#pragma once
// Where a job without a window (a printout, a picture, an exported year) may write what it made. Every
// such job asks here before it starts and writes through here at the end, so the same rules hold for all:
// - "-" is standard output;
// - the output is never one of the job's input files, by any path or link (same device and inode), nor
//   standard output when that is an input;
// - an ordinary file, or a name that does not exist yet, is replaced whole through a temporary file
//   (write_file_atomically), so a failure never leaves a partial output; a read-only file is refused with
//   the system's reason; a file that reads as a weather year is replaced only when the user said --force,
//   as a year named by mistake would otherwise be lost;
// - a character device or a FIFO (or a link to one) is written into in place, as `cat > /dev/stdout`
//   would: replacing it with a file would break the device node or the pipe;
// - a directory, block device or socket is refused.
#include <string>
#include <string_view>
#include <vector>

#include "data/result.h"

namespace climora {

// The name that stands for standard output.
inline constexpr std::string_view standard_output_name = "-";

// Whether an output is named with the suffix (".pdf", ".svg"), in any case: the one test of what an
// output's name asks for, so OUT.PDF and out.Pdf are a PDF wherever a job looks.
bool output_has_suffix(std::string_view output, std::string_view suffix);

// Whether the output may be written; if not, the reason says why, starting with the output's name.
// force: the user said --force, so a file holding a weather year may be replaced.
Status check_output_target(const std::string& output, const std::vector<std::string>& inputs, bool force = false);

// As check_output_target, for a job that makes a new file (an exported or imported year, normals): an
// ordinary file that exists already is kept unless the user said --force.
Status check_new_output(const std::string& output, const std::vector<std::string>& inputs, bool force);

// Checks the output again (it may have changed while the job ran) and writes bytes to it. A failure's
// reason says why nothing, or not all, was written.
Status write_output(const std::string& output, std::string_view bytes, const std::vector<std::string>& inputs,
                    bool force = false);

// Makes sure standard input, output and error are open, before the program opens anything: a stream
// its caller closed (`climora ... >&-`) would otherwise be the next file opened, and what is written to
// it would land in that file. A closed one is opened on /dev/null; standard output, when it was closed,
// is refused as an output, with that reason.
void guard_standard_streams();

// A file in memory with a path, for a library that only writes to a named file (a PDF printer): it
// writes there, and the bytes are then written out through write_output. Nothing reaches the disk, and
// nothing is left behind if the program is killed.
class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Empty when no scratch file could be made.
    const std::string& path() const { return path_; }
    // What was written to the path so far, or the system's reason why it could not be read.
    Result<std::string> contents() const;

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace climora

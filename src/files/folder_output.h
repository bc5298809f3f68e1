#pragma once
// Where a job that writes a folder of files (a report, a site, a station's years) may write them. The
// rules hold for the folder and for every folder inside it:
// - the folder is made when it does not exist; a folder that already holds files is refused unless the
//   job says --force (a report, a site), or is written into and never emptied (a station's years);
// - the job's names in it are its own: a link of such a name (perhaps to a file far outside the folder),
//   a pipe, a device or a folder is refused rather than written through, which --force does not change;
// - no file is one of the job's inputs, by any path or link;
// - every file is written whole through a temporary file, so a job killed part way leaves only whole
//   files; when writing fails, what was written into folders the job made is removed again;
// - the rules hold at the moment of writing too: a link put in place of a folder inside while the job
//   draws is found and refuses the job, never followed, and without --force no file is written over, not
//   even one another program puts at one of the job's names while the job writes.
#include <string>
#include <vector>

#include "data/result.h"

namespace climora {

// What a folder that already holds files means for the job.
enum class FullFolder { refused_without_force, written_into };

// Whether the job may write into the folder (which need not exist yet). `what` names what the job writes,
// for the message that standard output cannot take it: "a report".
Status check_output_folder(const std::string& folder, FullFolder rule, bool force, const std::string& what);

// Whether the job may write into a folder inside its output folder: by the same rules, and never through
// a link of that name, which could lead anywhere.
Status check_inner_folder(const std::string& folder, bool force);

// Whether the job may write this file of its folder: plain or absent, and none of the inputs.
Status check_folder_file(const std::string& file, const std::vector<std::string>& inputs, bool force);

// The path of a name in a folder.
std::string path_in(const std::string& folder, const std::string& name);

struct FolderFile {
    std::string path;
    std::string bytes;
};

// Makes the folders (in the order given, outermost first) and writes the files into them, each checked
// once more (the folder may have changed while the files were made). The first folder is the output
// folder, opened once by its name (a link to a folder that the user named is followed, as the shell
// follows it); the other folders and the files' folders lie inside it, and each is made and opened by its
// name in the folder that holds it, never through a link, so nothing is written outside the output folder.
Status write_folder_files(const std::vector<std::string>& folders, const std::vector<FolderFile>& files,
                          const std::vector<std::string>& inputs, bool force);

}  // namespace climora

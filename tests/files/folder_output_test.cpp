// The files of a folder job (a site, a report, a station's years) at the moment they are written, when
// another program changes the folder just then: a link put in place of a folder inside is never followed,
// and a file put at one of the job's names is never replaced without --force.
#include "files/folder_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/file_io.h"
#include "files/year_file.h"
#include "tests/support/recording_system_calls.h"
#include "tests/support/status_text.h"
#include "tests/support/temp_folder.h"

namespace climora {
namespace {

namespace fs = std::filesystem;

// A failed read gives "(unreadable)", which then shows in the failed comparison.
std::string contents(const std::string& path) { return read_whole_file(path).value_or("(unreadable)"); }

// Whose year a file holds: the note of its first day.
std::string whose(const std::string& path) {
    // The year's first-day note tells which import wrote the file; a failed read gives its reason,
    // which shows in the comparison.
    const Result<YearData> year = read_year_file(path);
    return year ? year->day_note[1] : year.reason();
}

// rfind from position 0 can only match at the start.
bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

std::vector<std::string> listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The folder site/1990 is swapped for a link to elsewhere at two moments: as the job makes it, and
// once it exists, as the first temporary file inside it is opened.
TEST(FolderOutput, ALinkPutInPlaceOfAFolderInsideIsNeverFollowed) {
    struct Case {
        const char* rule;
        std::function<bool(const test::SystemCall&)> when;
        std::string says;
    };
    const Case cases[] = {
        {"as the folder is made", [](const test::SystemCall& call) { return call.call == "mkdirat" && call.path == "site/1990"; },
         "site/1990 is a link; the job writes only into folders of its own"},
        {"as its first file is made, the folder moved away",
         [](const test::SystemCall& call) { return call.call == "openat" && starts_with(call.path, "site/1990/."); },
         "site/1990 was moved or replaced while the job wrote into it"},
    };
    for (const bool force : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.rule) + (force ? ", --force" : ""));
            test::TempFolder dir;
            const std::string site = dir.file("site"), elsewhere = dir.file("elsewhere");
            fs::create_directory(elsewhere);
            std::ofstream(elsewhere + "/index.html") << "precious";
            test::RecordingSystemCalls calls(dir.path().string());
            bool swapped = false;
            // The swap is made only once; an existing site/1990 is moved aside to "moved" so that
            // anything written into it afterwards can be seen there.
            calls.before = [&](const test::SystemCall& call) {
                if (swapped || !c.when(call)) return;
                swapped = true;
                if (fs::exists(site + "/1990")) fs::rename(site + "/1990", dir.file("moved"));
                fs::create_directory_symlink(elsewhere, site + "/1990");
            };
            // Folders to make, then the files with their contents; --force must not change how the
            // link is treated.
            const Status written =
                write_folder_files({site, site + "/1990", site + "/1991"},
                                   {{site + "/index.html", "site"},
                                    {site + "/1990/index.html", "1990"},
                                    {site + "/1990/weather-01.svg", "<svg/>"},
                                    {site + "/1991/index.html", "1991"}},
                                   {}, force);
            ASSERT_TRUE(swapped);
            EXPECT_NE(test::reason_of(written).find(c.says), std::string::npos) << test::reason_of(written);
            // Nothing is written through the link, even with --force: elsewhere keeps its one file
            // and its contents.
            EXPECT_EQ(listing(elsewhere), (std::vector<std::string>{"index.html"}));
            EXPECT_EQ(contents(elsewhere + "/index.html"), "precious");
            // Only the link remains in site: index.html, 1991 and everything the job made are
            // removed.
            EXPECT_EQ(listing(site), (std::vector<std::string>{"1990"})) << "the job's files and folders are removed";
            EXPECT_TRUE(fs::is_symlink(site + "/1990")) << "the link is left as it is";
            if (fs::exists(dir.file("moved"))) {
                EXPECT_TRUE(fs::is_empty(dir.file("moved"))) << "what went into the folder moved away is taken back";
            }
        }
    }
}

TEST(FolderOutput, AFileAnotherWriterPutsAtANameMeanwhileIsKeptWithoutForce) {
    // Runs both with a years folder that already exists and with one the job makes.
    for (const bool folder_there : {false, true}) {
        for (const bool force : {false, true}) {
            SCOPED_TRACE(std::string(folder_there ? "a folder there already" : "a new folder") + (force ? ", --force" : ""));
            test::TempFolder dir;
            const std::string years = dir.file("years");
            if (folder_there) fs::create_directory(years);
            YearData theirs;
            theirs.file_year = 2012;
            theirs.day_note[1] = "the other import";
            YearData mine = theirs;
            mine.day_note[1] = "this import";
            // The other import puts its year in place while this one writes, after every check.
            test::RecordingSystemCalls calls(dir.path().string());
            bool put = false;
            calls.before = [&](const test::SystemCall& call) {
                // The other import's year lands just before this job's rename onto S-2012.ftw,
                // after the job's checks of that name.
                if (put || call.call != "renameat2" || call.to != "years/S-2012.ftw") return;
                put = true;  // before the write, whose own calls pass here too
                ASSERT_EQ(test::reason_of(write_year_file(years + "/S-2012.ftw", theirs)), "");
            };
            YearData mine_2011 = mine;
            mine_2011.file_year = 2011;
            // S-2011 is written too, so the refusal must also take back a year that was written
            // successfully.
            const Status written = write_folder_files(
                {years}, {{years + "/S-2011.ftw", year_file_text(mine_2011)}, {years + "/S-2012.ftw", year_file_text(mine)}},
                {}, force);
            if (force) {
                EXPECT_EQ(test::reason_of(written), "");
                EXPECT_EQ(listing(years), (std::vector<std::string>{"S-2011.ftw", "S-2012.ftw"}));
                // With --force this import's year replaces the other one.
                EXPECT_EQ(whose(years + "/S-2012.ftw"), "this import");
            } else {
                // Without --force the refusal names the file and the year it holds, and only the
                // other import's file is left.
                EXPECT_EQ(test::reason_of(written), years + "/S-2012.ftw holds a weather year (2012); --force writes over it");
                EXPECT_EQ(listing(years), (std::vector<std::string>{"S-2012.ftw"})) << "this job's other years are taken back";
                EXPECT_EQ(whose(years + "/S-2012.ftw"), "the other import");
            }
        }
    }
}

}  // namespace
}  // namespace climora

// The report checks each of its files again just before it writes it. Its two steps are called apart
// here, so a test can swap a name of its folder between the first check and the write, as another
// program could while the pictures are drawn.
#include "jobs/report_job.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/file_io.h"
#include "files/year_file.h"
#include "tests/support/status_text.h"
#include "tests/support/temp_folder.h"

namespace climora {
namespace {

const std::string data_dir = CLIMORA_TEST_DATA;

JobYears fixture_years() {
    JobYears years;
    years.year.take_data(read_year_file(data_dir + "/seattle-2012.ftw").value());
    years.year.file_name = "seattle-2012";
    years.year.file_path = data_dir + "/seattle-2012.ftw";
    return years;
}

std::string contents(const std::string& path) { return read_whole_file(path).value_or("(unreadable)"); }

TEST(ReportWrite, ANameSwappedForALinkOrAPipeAfterTheFirstCheckIsRefused) {
    test::TempFolder dir;
    const std::string outside = dir.file("outside.txt");
    std::ofstream(outside) << "precious";
    const std::string input = dir.file("year.ftw");
    std::filesystem::copy_file(data_dir + "/seattle-2012.ftw", input);
    const std::string year_before = contents(input);

    struct Case {
        const char* rule;
        const char* name;   // the file of the report swapped
        std::string link;   // what the link leads to; empty for a pipe
        std::string says;
    };
    const Case cases[] = {
        {"the first picture, a link out of the folder", "summary-plots.svg", outside,
         "summary-plots.svg is a link; the job writes only plain files of its own into its folder"},
        {"the page, written last, a link to the input", "index.html", input, "this is the input file"},
        {"a picture, a pipe", "weather-06.svg", "", "weather-06.svg is a pipe"},
    };
    const JobYears years = fixture_years();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string folder = dir.file("site" + std::to_string(++n));
        const Result<DrawnReport> drawn = draw_report(folder, years, {input}, false);
        ASSERT_EQ(test::reason_of(drawn), "");

        ASSERT_TRUE(std::filesystem::create_directory(folder));
        const std::string swapped = folder + "/" + c.name;
        int reader = -1;
        if (c.link.empty()) {
            ASSERT_EQ(::mkfifo(swapped.c_str(), 0600), 0);
            // A reader, and room for a whole file in the pipe: were the name not checked again, the
            // write would go through into the pipe instead of waiting for a reader forever.
            reader = ::open(swapped.c_str(), O_RDONLY | O_NONBLOCK);
            ASSERT_GE(reader, 0);
            ::fcntl(reader, F_SETPIPE_SZ, 1 << 20);
        } else {
            std::filesystem::create_symlink(c.link, swapped);
        }

        const Status written = write_report(*drawn);
        EXPECT_NE(test::reason_of(written).find(c.says), std::string::npos) << test::reason_of(written);
        if (reader >= 0) {
            char byte = 0;
            EXPECT_LE(::read(reader, &byte, 1), 0) << "bytes went into the pipe";
            ::close(reader);
        }
        struct stat st {};
        ASSERT_EQ(::lstat(swapped.c_str(), &st), 0);
        EXPECT_TRUE(c.link.empty() ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode)) << "the swapped name is left as it is";
    }
    EXPECT_EQ(contents(outside), "precious");
    EXPECT_EQ(contents(input), year_before);
}

}  // namespace
}  // namespace climora

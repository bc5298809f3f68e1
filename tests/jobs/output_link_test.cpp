// A site or a report while it writes its files, when another program swaps a folder of it for a link to
// a folder elsewhere at that very moment (a hook in the system calls, not a race with a clock): nothing is
// written through the link, and the job fails with a message that names the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/file_io.h"
#include "jobs/report_job.h"
#include "jobs/site_job.h"
#include "tests/support/recording_system_calls.h"
#include "tests/support/temp_folder.h"

namespace climora {
namespace {

namespace fs = std::filesystem;

const std::string data_dir = CLIMORA_TEST_DATA;

bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

TEST(OutputLink, ASiteOrReportFolderSwappedForALinkWhileItIsWrittenIsNeverWrittenThrough) {
    struct Case {
        const char* rule;
        JobRunner run;
        std::string swapped;  // the folder swapped, from the temporary folder
        std::function<bool(const test::SystemCall&)> when;
        std::string says;
    };
    const Case cases[] = {
        {"a year's folder of the site, as it is made", run_export_site, "out/2013",
         [](const test::SystemCall& call) { return call.call == "mkdirat" && call.path == "out/2013"; },
         "out/2013 is a link; the job writes only into folders of its own"},
        {"a year's folder of the site, as its first file is made", run_export_site, "out/2013",
         [](const test::SystemCall& call) { return call.call == "openat" && starts_with(call.path, "out/2013/."); },
         "out/2013 was moved or replaced while the job wrote into it"},
        {"the report's folder, as its first file is made", run_export_report, "out",
         [](const test::SystemCall& call) { return call.call == "openat" && starts_with(call.path, "out/."); },
         "out was moved or replaced while the job wrote into it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        test::TempFolder dir;
        const std::string elsewhere = dir.file("elsewhere");
        fs::create_directory(elsewhere);
        std::ofstream(elsewhere + "/index.html") << "precious";
        Job job;
        for (const char* year : {"seattle-2012.ftw", "seattle-2013.ftw", "seattle-2014.ftw"})
            job.files.push_back(data_dir + "/" + year);
        job.output = dir.file("out");

        test::RecordingSystemCalls calls(dir.path().string());
        bool swapped = false;
        calls.before = [&](const test::SystemCall& call) {
            if (swapped || !c.when(call)) return;
            swapped = true;
            const std::string folder = dir.file(c.swapped);
            if (fs::exists(folder)) fs::rename(folder, dir.file("moved"));
            fs::create_directory_symlink(elsewhere, folder);
        };
        testing::internal::CaptureStderr();
        const int status = c.run(job);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(swapped);
        EXPECT_EQ(status, 1);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        std::vector<std::string> there;
        for (const auto& entry : fs::directory_iterator(elsewhere)) there.push_back(entry.path().filename().string());
        EXPECT_EQ(there, (std::vector<std::string>{"index.html"}));
        EXPECT_EQ(read_whole_file(elsewhere + "/index.html").value_or(""), "precious");
    }
}

}  // namespace
}  // namespace climora

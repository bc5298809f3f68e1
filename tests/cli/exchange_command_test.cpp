// climora --export csv and --import csv run as a user runs them: the built program, its files, its status.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

#include <fstream>
#include <sstream>

#include "files/year_file.h"

namespace climora {
namespace {

// Only the status and standard error of a run; these tests judge nothing on standard output.
struct ProgramRun {
    int status;
    std::string errors;
};

// Each test gets its own temporary folder, which holds every file it writes.
class ExchangeCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;

    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    static ProgramRun climora(const std::vector<std::string>& arguments) {
        QStringList words;
        for (const std::string& argument : arguments) words << QString::fromStdString(argument);
        const test::ProgramRun run = test::run_program(words);
        return {run.status, run.err};
    }
    // Written in binary mode, so the CRLF line ends of the CSV text reach the file unchanged.
    void write(const std::string& file, const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static YearData year_in(const std::string& file) {
        const Result<YearData> result = read_year_file(file);
        // A file that cannot be read records a failure but returns an empty year, so the test goes
        // on to its other checks.
        if (!result) ADD_FAILURE() << result.reason();
        const YearData* data = result ? &*result : nullptr;
        return data ? *data : YearData{};
    }
};

// Rows with a quoted comma, empty fields, a leap day and a negative low, all in 2012.
const std::string station_csv =
    "STATION,DATE,PRCP,TMAX,TMIN,NOTE\r\n"
    "SEA,2012-02-28,0.3,10.1,4.2,\"rain, then sun\"\r\n"
    "SEA,2012-02-29,,9.5,,\r\n"
    "SEA,2012-03-01,1.25,,-0.5,snow\r\n";

TEST_F(ExchangeCommand, ImportWritesAYearFileTheProgramReads) {
    write(path("station.csv"), station_csv);
    const ProgramRun run = climora({"--import", "csv", path("station.csv"), "--output", path("2012.ftw")});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const YearData year = year_in(path("2012.ftw"));
    EXPECT_EQ(year.file_year, 2012);
    // Days are counted from 1 at 1 January: 31 + 28 = 59 is 28 February, 60 the leap day, 61 is 1
    // March.
    EXPECT_EQ(year.day_note[59], "rain, then sun");  // 28 February
    EXPECT_EQ(year.day_high[60], "9.5");             // the leap day
    EXPECT_EQ(year.day_low[60], "");
    EXPECT_EQ(year.day_prec[61], 1.25);
    EXPECT_EQ(year.day_low[61], "-0.5");
}

TEST_F(ExchangeCommand, AFailedImportWritesNothing) {
    write(path("bad.csv"), station_csv + "SEA,2012-3-02,0,1,1,\r\n");
    write(path("leap.csv"), "date,high,low,precipitation\r\n2013-02-29,1,2,0\r\n");
    write(path("semicolons.csv"), "date;high;low;precipitation\r\n2013-01-01;1;2;0\r\n");
    write(path("station.csv"), station_csv);
    write(path("nul.csv"), std::string("date,high,low,precipitation\r\n2013-01-01,5") + '\0' + ",1,0\r\n");
    write(path("kept.ftw"), "the user's own file");
    {
        // The inner block closes big, so its one byte is written before any case runs.
        std::ofstream big(path("big.csv"), std::ios::binary);
        big.seekp(512 * 1024 * 1024);  // a sparse file one byte over the limit costs no disk space
        big.put('\n');
    }
    struct Case {
        const char* rule;
        std::vector<std::string> arguments;
        std::string output, says;
    };
    const Case cases[] = {
        {"malformed date", {"--import", "csv", path("bad.csv"), "--output", path("new.ftw")}, path("new.ftw"),
         "bad.csv, line 5: '2012-3-02' is not a date"},
        {"existing output without --force", {"--import", "csv", path("station.csv"), "--output", path("kept.ftw")},
         path("kept.ftw"), "kept.ftw exists; --force writes over it"},
        {"the input as the output, even with --force",
         {"--import", "csv", path("station.csv"), "--force", "--output", path("station.csv")}, path("station.csv"),
         "is the input file"},
        {"missing input, named once", {"--import", "csv", path("none.csv"), "--output", path("new.ftw")}, path("new.ftw"),
         "climora: " + path("none.csv") + ": No such file or directory\n"},
        {"a date that does not exist", {"--import", "csv", path("leap.csv"), "--output", path("new.ftw")},
         path("new.ftw"), "leap.csv, line 2: '2013-02-29' is no day of the calendar: February 2013 has 28 days"},
        {"columns separated by semicolons", {"--import", "csv", path("semicolons.csv"), "--output", path("new.ftw")},
         path("new.ftw"), "separated by semicolons, but the import reads columns separated by commas"},
        {"no row of the year asked for, and no line at fault",
         {"--import", "csv", path("station.csv"), "--year", "1999", "--output", path("new.ftw")}, path("new.ftw"),
         "station.csv: the file has no row of the year 1999; its rows are of the year 2012"},
        {"a file larger than a station's whole record", {"--import", "csv", path("big.csv"), "--output", path("new.ftw")},
         path("new.ftw"), "big.csv: the file is larger than 512 MiB, more than a station's whole record; it is not one"},
        {"a NUL byte, which a year cannot hold", {"--import", "csv", path("nul.csv"), "--output", path("new.ftw")},
         path("new.ftw"), "nul.csv, line 2: the high temperature holds a control character (byte 0x00), which a weather "
                          "year cannot hold; nothing was written"},
    };
    // Each case must exit with 1, name its problem, and leave the output's bytes as they were; a
    // file that does not exist reads as empty.
    for (const Case& c : cases) {
        const std::string before = contents(c.output);
        const ProgramRun run = climora(c.arguments);
        EXPECT_EQ(run.status, 1) << c.rule;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.rule << ": " << run.errors;
        EXPECT_EQ(contents(c.output), before) << c.rule;
    }
    // contents cannot tell an absent file from an empty one, so this checks that no failed case
    // created new.ftw.
    EXPECT_FALSE(QFile::exists(dir.filePath("new.ftw")));
    // The import refused without --force now writes over kept.ftw.
    ASSERT_EQ(climora({"--import", "csv", path("station.csv"), "--output", path("kept.ftw"), "--force"}).status, 0);
    EXPECT_EQ(year_in(path("kept.ftw")).file_year, 2012);
}

TEST_F(ExchangeCommand, AFileOfTwoStationsIsImportedOneStationAtATime) {
    write(path("stations.csv"),
          "STATION,NAME,DATE,PRCP,TMAX,TMIN\r\n"
          "KSEA,\"SEATTLE TACOMA AIRPORT, WA US\",2013-01-01,0.1,45,38\r\n"
          "KPDX,\"PORTLAND AIRPORT, OR US\",2013-01-01,0.3,50,40\r\n"
          "KPDX,\"PORTLAND AIRPORT, OR US\",2013-01-02,0,51,41\r\n");
    const ProgramRun refused = climora({"--import", "csv", path("stations.csv"), "--output", path("2013.ftw")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.errors.find("stations.csv, line 3: the file holds the rows of 2 stations ('KSEA', 'KPDX'); "
                                  "choose one with --station; nothing was written"),
              std::string::npos)
        << refused.errors;
    EXPECT_FALSE(QFile::exists(dir.filePath("2013.ftw")));

    // kpdx in lower case picks the KPDX rows, so only Portland's figures are read in.
    const ProgramRun run =
        climora({"--import", "csv", path("stations.csv"), "--station", "kpdx", "--output", path("2013.ftw")});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const YearData year = year_in(path("2013.ftw"));
    // Day 1 holds Portland's 50 and 0.3, not Seattle's 45 and 0.1.
    EXPECT_EQ(year.day_high[1], "50");
    EXPECT_EQ(year.day_prec[1], 0.3);
    EXPECT_EQ(year.day_low[2], "41");
}

// Each fixture goes out to CSV and back in, and the two years must write the same file text.
TEST_F(ExchangeCommand, ExportThenImportGivesTheSameYear) {
    for (const char* fixture : {"seattle-2012", "seattle-2013"}) {
        const std::string original = std::string(CLIMORA_TEST_DATA "/") + fixture + ".ftw";
        const ProgramRun exported = climora({"--export", "csv", original, "--output", path("year.csv")});
        ASSERT_EQ(exported.status, 0) << exported.errors;
        const ProgramRun imported = climora({"--import", "csv", path("year.csv"), "--output", path("back.ftw"), "--force"});
        ASSERT_EQ(imported.status, 0) << imported.errors;
        YearData expected = year_in(original);
        if (year_span(expected.file_year).day_count == 365) {
            // Entry 366 of a common year lies beyond 31 December: it has no row and comes back empty.
            expected.day_high[366] = expected.day_low[366] = expected.day_note[366] = "";
            expected.day_prec[366] = 0;
        }
        EXPECT_EQ(year_file_text(year_in(path("back.ftw"))), year_file_text(expected)) << fixture;
    }
}

// The input is named without its .ftw ending and still counts as the output file, so the export is
// refused and the year keeps its bytes.
TEST_F(ExchangeCommand, ExportNeverWritesOverItsYear) {
    const std::string year = path("2013.ftw");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CLIMORA_TEST_DATA "/seattle-2013.ftw"), QString::fromStdString(year)));
    const std::string before = contents(year);
    const ProgramRun run = climora({"--export", "csv", path("2013"), "--output", year});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("is the input file"), std::string::npos) << run.errors;
    EXPECT_EQ(contents(year), before);
}

}  // namespace
}  // namespace climora

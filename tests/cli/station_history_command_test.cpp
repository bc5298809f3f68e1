// A station's whole history as a user runs it: --import ghcn and --import csv --all-years into a folder of
// years, --print years and --export site; their files, messages and statuses. The site's pages are
// checked in a browser by tests/report/site_browser_test.py.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/year_file.h"
#include "tests/support/gzip_text.h"
#include "tests/support/program_run.h"

namespace climora {
namespace {

namespace fs = std::filesystem;

// Two years of one station in the fixed-width form: a high and an amount on New Year's Day, a flagged
// low, and a month with a trace.
std::string dly_line(int year, int month, const char* element, const char* first_day) {
    // The line is the station's 11 characters, then the year, a two-digit month and a 4-letter
    // element: 21 characters. Then come 8 for the first day and 8 for each of the 30 days after
    // it, so 21 + 8 + 240 = 269. This is the length the refusal message names when a line is one
    // character too long.
    std::string line = "USW00024233" + std::to_string(year) + (month < 10 ? "0" : "") + std::to_string(month) + element;
    line += first_day;
    // Each day after the first is -9999 with three blank flags, which the archive reads as no
    // value, so only the first day of each month carries data.
    for (int day = 2; day <= 31; ++day) line += "-9999   ";
    return line + "\n";
}
// In "  -28 XW" the quality flag is X, so that low is the one value the import reports as failed
// and leaves empty. In "    0T W" the measurement flag T marks a trace. Values are in tenths, so
// 128 becomes 12.8.
const std::string station_dly = dly_line(2012, 1, "TMAX", "  128  W") + dly_line(2012, 1, "TMIN", "  -28 XW") +
                                dly_line(2012, 1, "PRCP", "    0T W") + dly_line(2013, 7, "TMAX", "  333  W") +
                                dly_line(2013, 7, "PRCP", "  109  W");

// Each test gets its own temporary folder, which is removed when the test ends, so files from one
// test never meet another.
class StationHistoryCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Names may hold '/' to reach into subfolders of the temporary folder.
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    void write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so it is flushed and closed at the end of the statement,
        // before any run reads the file. Binary mode keeps the text byte for byte.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // An unreadable or missing file gives an empty string, not a failure, so comparisons against
    // earlier contents still run.
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every run gets the environment test::offscreen builds from the one fixed date, so runs do
    // not depend on the day the tests are run.
    static test::ProgramRun climora(const std::vector<std::string>& arguments) {
        QStringList words;
        for (const std::string& argument : arguments) words << QString::fromStdString(argument);
        return test::run_program(words, test::offscreen("2013-06-15"));
    }
    // A year file that will not read is reported without stopping the test, and an empty year is
    // returned, so the expectations after it fail on their values.
    static YearData year_in(const std::string& file) {
        const Result<YearData> result = read_year_file(file);
        if (!result) ADD_FAILURE() << file << ": " << result.reason();
        return result.value_or(YearData{});
    }
    // Sorted, so a listing compares the same whatever order the folder gives its entries.
    std::vector<std::string> listing(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path(folder))) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(StationHistoryCommand, ImportsEveryYearIntoAFolderThatHoldsOtherFiles) {
    write("station.dly", station_dly);
    // The folder exists already and holds a file of the user's, to show an import adds year files
    // beside it and leaves it alone.
    fs::create_directory(path("years"));
    write("years/notes.txt", "mine");
    const test::ProgramRun run = climora({"--import", "ghcn", path("station.dly"), "--all-years", "--output", path("years")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "climora: 1 value failed the archive's quality checks and was left empty\n");
    EXPECT_EQ(listing("years"), (std::vector<std::string>{"USW00024233-2012.ftw", "USW00024233-2013.ftw", "notes.txt"}));
    EXPECT_EQ(contents(path("years/notes.txt")), "mine");
    const YearData y2012 = year_in(path("years/USW00024233-2012.ftw"));
    // Day index 1 is 1 January, and the TMAX of 128 tenths reads as "12.8".
    EXPECT_EQ(y2012.day_high[1], "12.8");
    EXPECT_EQ(y2012.day_low[1], "");
    // The T measurement flag on the January precipitation becomes the day's note.
    EXPECT_EQ(y2012.day_note[1], "trace");
    EXPECT_EQ(year_in(path("years/USW00024233-2013.ftw")).file_year, 2013);

    // A year file that is there already is kept without --force.
    const std::string before = contents(path("years/USW00024233-2012.ftw"));
    // US units would change the file's contents, so keeping the file unchanged shows the refusal
    // rather than an identical rewrite.
    const test::ProgramRun again = climora({"--import", "ghcn", path("station.dly"), "--all-years", "--units", "us",
                                            "--output", path("years")});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("USW00024233-2012.ftw holds a weather year (2012); --force writes over it"), std::string::npos) << again.err;
    EXPECT_EQ(contents(path("years/USW00024233-2012.ftw")), before);
    const test::ProgramRun forced = climora({"--import", "ghcn", path("station.dly"), "--all-years", "--units", "us",
                                             "--force", "--output", path("years")});
    ASSERT_EQ(forced.status, 0) << forced.err;
    // 12.8 °C is 55.04 °F, written as "55".
    EXPECT_EQ(year_in(path("years/USW00024233-2012.ftw")).day_high[1], "55");
}

// Two imports into one new folder at once, without --force: one writes its years and the other is
// refused, whether it finds the first one's years when it checks or only when it puts its own in place.
TEST_F(StationHistoryCommand, OfTwoImportsIntoOneNewFolderAtOnceOneIsRefused) {
    write("station.dly", station_dly);
    // Both processes start before either is waited for, so the two imports overlap.
    QProcess runs[2];
    const char* units[2] = {"metric", "us"};
    for (int i = 0; i < 2; ++i)
        runs[i].start(QStringLiteral(CLIMORA_EXE), {"--import", "ghcn", QString::fromStdString(path("station.dly")),
                                                     "--all-years", "--units", units[i], "--output",
                                                     QString::fromStdString(path("years"))});
    int winner = -1, refused = 0;
    for (int i = 0; i < 2; ++i) {
        // Each run gets up to 60 seconds; a run that has not finished fails the test there.
        ASSERT_TRUE(runs[i].waitForFinished(60000));
        const std::string err = runs[i].readAllStandardError().toStdString();
        if (runs[i].exitCode() == 0) {
            winner = i;
            continue;
        }
        ++refused;
        EXPECT_EQ(runs[i].exitCode(), 1);
        // Either year file may be the one the loser meets first, so only the year's first three
        // digits are matched.
        EXPECT_NE(err.find("holds a weather year (201"), std::string::npos) << err;
        EXPECT_NE(err.find("; --force writes over it"), std::string::npos) << err;
    }
    ASSERT_EQ(refused, 1);
    ASSERT_GE(winner, 0);
    EXPECT_EQ(listing("years"), (std::vector<std::string>{"USW00024233-2012.ftw", "USW00024233-2013.ftw"}));
    // Both years are the one import's: its units in each.
    const bool metric = winner == 0;
    EXPECT_EQ(year_in(path("years/USW00024233-2012.ftw")).day_high[1], metric ? "12.8" : "55");
    EXPECT_EQ(contents(path("years/USW00024233-2013.ftw")).find("\"33.3\"") != std::string::npos, metric);
}

TEST_F(StationHistoryCommand, ImportsOneYearOfTheCsvForm) {
    // Columns are ID,YYYYMMDD,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBSTIME. The 2012 line lies outside
    // --year 2013 and is left out.
    write("station.csv", "USW00024233,20130704,TMAX,333,,,W,0700\nUSW00024233,20130704,PRCP,109,,,W,\n"
                         "USW00024233,20120101,TMAX,128,,,W,\n");
    const test::ProgramRun run = climora({"--import", "ghcn", path("station.csv"), "--year", "2013", "--output", path("2013.ftw")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const YearData year = year_in(path("2013.ftw"));
    EXPECT_EQ(year.file_year, 2013);
    // 4 July 2013 is day 31+28+31+30+31+30+4 = 185, and 109 tenths is 10.9.
    EXPECT_EQ(year.day_prec[185], 10.9);
}

TEST_F(StationHistoryCommand, RefusesABadLineByItsNumberAndWritesNothing) {
    std::string text = station_dly;
    text.insert(text.find('\n', text.find('\n') + 1), "x");  // the second line one character too long
    write("station.dly", text);
    const test::ProgramRun run = climora({"--import", "ghcn", path("station.dly"), "--all-years", "--output", path("years")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "climora: " + path("station.dly") +
                           ", line 2: the line has 270 characters where a line of the fixed-width form has 269; nothing "
                           "was written\n");
    // The refusal comes before the output folder is even made.
    EXPECT_FALSE(fs::exists(path("years")));

    // Mistakes in the options end with status 2, where a bad file ends with 1.
    const struct {
        std::vector<std::string> options;
        const char* says;
    } wrong[] = {
        {{}, "--import ghcn needs --year Y (one year file) or --all-years (a folder of them)"},
        {{"--all-years", "--year", "2012"}, "--year and --all-years exclude each other"},
        {{"--all-years", "--units", "imperial"}, "--units wants metric or us, not 'imperial'"},
    };
    write("good.dly", station_dly);
    for (const auto& w : wrong) {
        std::vector<std::string> arguments{"--import", "ghcn", path("good.dly"), "--output", path("out")};
        arguments.insert(arguments.end(), w.options.begin(), w.options.end());
        const test::ProgramRun refused = climora(arguments);
        EXPECT_EQ(refused.status, 2) << w.says;
        EXPECT_NE(refused.err.find(w.says), std::string::npos) << refused.err;
        // No option mistake leaves an output behind.
        EXPECT_FALSE(fs::exists(path("out")));
    }
}

TEST_F(StationHistoryCommand, NeverWritesThroughALinkOrOverAnInput) {
    write("station.dly", station_dly);
    fs::create_directory(path("years"));
    // The link points at a file that does not exist and takes the name of the 2013 year file, so
    // even --force must refuse it.
    fs::create_symlink(path("elsewhere.ftw"), path("years/USW00024233-2013.ftw"));
    const test::ProgramRun link = climora(
        {"--import", "ghcn", path("station.dly"), "--all-years", "--force", "--output", path("years")});
    EXPECT_EQ(link.status, 1);
    EXPECT_NE(link.err.find("is a link"), std::string::npos) << link.err;
    EXPECT_FALSE(fs::exists(path("elsewhere.ftw")));
    // The 2012 file is missing too, so the link is found before any year is written.
    EXPECT_FALSE(fs::exists(path("years/USW00024233-2012.ftw")));  // nothing at all was written

    // A station file named like the year file it would make stays as it is.
    fs::create_directory(path("same"));
    // The station's own file sits in the output folder under the name of the 2012 year file the
    // import would make.
    write("same/USW00024233-2012.ftw", station_dly);
    const test::ProgramRun input = climora({"--import", "ghcn", path("same/USW00024233-2012.ftw"), "--all-years",
                                            "--force", "--output", path("same")});
    EXPECT_EQ(input.status, 1);
    EXPECT_NE(input.err.find("this is the input file"), std::string::npos) << input.err;
    EXPECT_EQ(contents(path("same/USW00024233-2012.ftw")), station_dly);
}

TEST_F(StationHistoryCommand, ImportsEveryYearOfACsvFileNamedByItsStation) {
    // The station column gives the year files their prefix, one file for each year present.
    write("export.csv", "station,date,high,low,precipitation\nKSEA,2012-03-01,10,2,0.5\nKSEA,2014-03-01,11,3,0\n");
    const test::ProgramRun run = climora({"--import", "csv", path("export.csv"), "--all-years", "--output", path("years")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(listing("years"), (std::vector<std::string>{"KSEA-2012.ftw", "KSEA-2014.ftw"}));
    // Without a station column, the file's name without .csv gives the prefix.
    write("plain.csv", "date,high,low,precipitation\n2013-03-01,10,2,0.5\n");
    ASSERT_EQ(climora({"--import", "csv", path("plain.csv"), "--all-years", "--output", path("plain")}).status, 0);
    EXPECT_EQ(listing("plain"), (std::vector<std::string>{"plain-2013.ftw"}));
}

// The archive publishes its station files packed with gzip: they are read as they come, and a packed file
// that is damaged, or a file in no form of the archive's, is told what it is.
TEST_F(StationHistoryCommand, ReadsPackedStationFilesAndSaysWhatAFileIsNot) {
    write("station.dly", station_dly);
    write("station.dly.gz", test::gzip_text(station_dly));
    ASSERT_EQ(climora({"--import", "ghcn", path("station.dly"), "--all-years", "--output", path("plain")}).status, 0);
    const test::ProgramRun packed = climora({"--import", "ghcn", path("station.dly.gz"), "--all-years", "--output", path("packed")});
    ASSERT_EQ(packed.status, 0) << packed.err;
    // Packed and plain inputs give the same files, byte for byte.
    ASSERT_EQ(listing("packed"), listing("plain"));
    for (const std::string& name : listing("plain"))
        EXPECT_EQ(contents(path("packed/" + name)), contents(path("plain/" + name))) << name;

    // The CSV form is recognised inside the gzip as well, under --import ghcn.
    write("station.csv.gz", test::gzip_text("USW00024233,20130704,TMAX,333,,,W,0700\n"));
    const test::ProgramRun csv = climora({"--import", "ghcn", path("station.csv.gz"), "--year", "2013", "--output", path("2013.ftw")});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // Day 185 is 4 July 2013.
    EXPECT_EQ(year_in(path("2013.ftw")).day_high[185], "33.3");
    // Both the .gz and .csv endings are dropped from the name that prefixes the year file.
    write("kept.csv.gz", test::gzip_text("date,high,low,precipitation\n2013-03-01,10,2,0.5\n"));
    ASSERT_EQ(climora({"--import", "csv", path("kept.csv.gz"), "--all-years", "--output", path("kept")}).status, 0);
    EXPECT_EQ(listing("kept"), (std::vector<std::string>{"kept-2013.ftw"}));

    const std::string gz = test::gzip_text(station_dly);
    // A gzip file ends with an 8-byte trailer, so cutting 10 bytes removes it and part of the
    // packed data.
    write("cut.dly.gz", gz.substr(0, gz.size() - 10));
    // Quoted column names in the first line make this a header, which the archive's station files
    // never have.
    write("service.csv", "\"STATION\",\"DATE\",\"TMAX\"\n\"USW00024233\",\"2013-07-04\",\"333\"\n");
    const struct {
        const char* file;
        std::string says;
    } refused[] = {
        {"cut.dly.gz", "climora: " + path("cut.dly.gz") + ": the compressed file ends before its data does; it was cut "
                       "short, as a download that did not finish is\n"},
        {"service.csv", "climora: " + path("service.csv") + ", line 1: the first line names columns (STATION, DATE, TMAX), "
                        "as a CSV file with a header does: the archive's station files have none (the archive's "
                        "by-station CSV form is ID,YYYYMMDD,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBSTIME); --import csv "
                        "reads a station's CSV file of named columns; nothing was written\n"},
    };
    for (const auto& r : refused) {
        // Neither refusal creates the output folder.
        const test::ProgramRun run = climora({"--import", "ghcn", path(r.file), "--all-years", "--output", path("none")});
        EXPECT_EQ(run.status, 1) << r.file;
        EXPECT_EQ(run.err, r.says);
        EXPECT_FALSE(fs::exists(path("none")));
    }
}

// An output that holds a year is replaced only with --force, which both jobs of one output take.
TEST_F(StationHistoryCommand, OneYearsImportAndTheYearsTableReplaceAYearFileOnlyWithForce) {
    // The folder of sample year files the build names.
    const std::string data = CLIMORA_TEST_DATA;
    write("station.csv", "USW00024233,20130704,TMAX,333,,,W,0700\n");
    // old.ftw holds 2012, and both jobs below would write their output over it.
    fs::copy_file(data + "/seattle-2012.ftw", path("old.ftw"));
    const std::string before = contents(path("old.ftw"));
    const std::vector<std::vector<std::string>> jobs{
        {"--import", "ghcn", path("station.csv"), "--year", "2013"},
        {"--print", "years", data + "/seattle-2013.ftw"},
    };
    // Each job is a copy, so the options appended to it do not build up in the list.
    for (std::vector<std::string> job : jobs) {
        // job[1] names the job, "ghcn" or "years".
        SCOPED_TRACE(job[1]);
        job.insert(job.end(), {"--output", path("old.ftw")});
        const test::ProgramRun refused = climora(job);
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("holds a weather year (2012); --force writes over it"), std::string::npos) << refused.err;
        EXPECT_EQ(contents(path("old.ftw")), before);
        job.push_back("--force");
        const test::ProgramRun forced = climora(job);
        EXPECT_EQ(forced.status, 0) << forced.err;
        EXPECT_NE(contents(path("old.ftw")), before);
        // old.ftw is put back as the 2012 year, so the next job meets the same file.
        fs::remove(path("old.ftw"));
        fs::copy_file(data + "/seattle-2012.ftw", path("old.ftw"));
    }
}

TEST_F(StationHistoryCommand, PrintsTheYearsAndRefusesAYearGivenTwice) {
    const std::string data = CLIMORA_TEST_DATA;
    // The years are given out of order, and "-" sends the table to standard output.
    const test::ProgramRun text = climora({"--print", "years", data + "/seattle-2013.ftw", data + "/seattle-2012.ftw",
                                           data + "/seattle-2014.ftw", "--output", "-"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("YEARS OF seattle, 2012 TO 2014"), std::string::npos) << text.out;
    // Each year's row starts a line with a space before the year. A missing row gives npos and
    // fails the ordering check.
    const std::size_t first = text.out.find("\n 2012 "), second = text.out.find("\n 2013 "), third = text.out.find("\n 2014 ");
    EXPECT_TRUE(first < second && second < third) << text.out;  // sorted by year

    const test::ProgramRun pdf = climora({"--print", "years", data + "/seattle-2012.ftw", data + "/seattle-2013.ftw",
                                          "--output", path("years.pdf")});
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    // A PDF begins with "%PDF-".
    EXPECT_EQ(contents(path("years.pdf")).substr(0, 5), "%PDF-");

    // The same year under a second name: duplicates are told by the year a file holds, not by its
    // path.
    fs::copy_file(data + "/seattle-2012.ftw", path("again.ftw"));
    const test::ProgramRun twice = climora({"--print", "years", data + "/seattle-2012.ftw", path("again.ftw"),
                                            "--output", path("twice.txt")});
    EXPECT_EQ(twice.status, 1);
    EXPECT_EQ(twice.err, "climora: " + data + "/seattle-2012.ftw and " + path("again.ftw") +
                             " both hold the year 2012; each year may be given once\n");
    // The refusal comes before the output is written.
    EXPECT_FALSE(fs::exists(path("twice.txt")));
}

TEST_F(StationHistoryCommand, WritesASiteQuietlyAndRefusesAFolderThatHoldsFiles) {
    const std::string data = CLIMORA_TEST_DATA;
    const std::vector<std::string> years{data + "/seattle-2012.ftw", data + "/seattle-2013.ftw"};
    std::vector<std::string> arguments{"--export", "site"};
    arguments.insert(arguments.end(), years.begin(), years.end());
    // Each call copies the common arguments, so one call's options do not carry into the next.
    auto site = [&](std::vector<std::string> more) {
        std::vector<std::string> all = arguments;
        all.insert(all.end(), more.begin(), more.end());
        return climora(all);
    };
    const test::ProgramRun run = site({"--output", path("site")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");  // no progress when no one watches
    EXPECT_EQ(listing("site"), (std::vector<std::string>{"2012", "2013", "index.html", "normals", "precipitation.svg",
                                                         "records", "temperatures.svg"}));
    // Each year gets its own folder of pages, 15 entries for 2013.
    EXPECT_EQ(listing("site/2013").size(), 15u);

    fs::create_directory(path("full"));
    write("full/mine.txt", "mine");
    const test::ProgramRun full = site({"--output", path("full")});
    EXPECT_EQ(full.status, 1);
    // Without --force, a folder that holds files is refused and left as it was.
    EXPECT_NE(full.err.find("is not empty; --force writes into it"), std::string::npos) << full.err;
    EXPECT_EQ(listing("full"), (std::vector<std::string>{"mine.txt"}));
    ASSERT_EQ(site({"--force", "--output", path("full")}).status, 0);
    EXPECT_EQ(contents(path("full/mine.txt")), "mine");  // written into, never emptied
}

}  // namespace
}  // namespace climora

// The normals, the records and the quality check as the command line runs them, on files in a temporary folder.
#include "cli/year_tools_job.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "files/file_io.h"
#include "files/year_file.h"
#include "tests/support/status_text.h"

namespace climora {
namespace {

// Each test gets its own temporary folder, and streams that catch what the jobs write so the tests
// can compare it.
class YearTools : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::ostringstream out, err;

    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    // A write that fails is reported, and the path is returned so the file can go straight into a
    // list of inputs.
    std::string write_year(const std::string& name, const YearData& data) {
        EXPECT_EQ(test::reason_of(write_year_file(path(name), data)), "");
        return path(name);
    }
    // An unreadable file is reported and gives an empty string.
    std::string read_text(const std::string& file) {
        const Result<std::string> text = read_whole_file(file);
        EXPECT_EQ(test::reason_of(text), "");
        return text.value_or("");
    }
};

// Every day from 1 to the year's day count gets the high "50" and the low "40", so a day is worth
// noting only where a test changes it.
YearData steady_year(int year) {
    YearData y;
    y.file_year = year;
    for (int d = 1; d <= year_span(year).day_count; ++d) {
        y.day_high[static_cast<std::size_t>(d)] = "50";
        y.day_low[static_cast<std::size_t>(d)] = "40";
    }
    return y;
}

// A 1-based index of the day in its year: 1 March is 61 in 2012 and 2020 but 60 in 2011.
std::size_t day_of(int year, int month, int day) {
    return static_cast<std::size_t>(julian_day(month, day, year) - julian_day(1, 1, year) + 1);
}

TEST_F(YearTools, NormalsAreWrittenAsAYearFile) {
    YearData a = steady_year(2011), b = steady_year(2012);
    // 1 March reads 50 in 2011 and 60 in 2012, so the normal high is 55.0.
    b.day_high[day_of(2012, 3, 1)] = "60";
    // The second input is named without its ending, and the job finds b.ftw.
    const std::vector<std::string> inputs{write_year("a.ftw", a), path("b")};  // ".ftw" is added as Open adds it
    write_year("b.ftw", b);
    ASSERT_EQ(run_normals_job(inputs, 2020, path("normals.ftw"), false, err), 0) << err.str();
    const Result<YearData> read = read_year_file(path("normals.ftw"));
    ASSERT_EQ(test::reason_of(read), "");
    const YearData& normals = *read;
    EXPECT_EQ(normals.file_year, 2020);
    EXPECT_EQ(normals.day_high[day_of(2020, 3, 1)], "55.0");
    // Of the inputs, only 2012 has 29 February, so that day's normal rests on one year.
    EXPECT_EQ(normals.day_note[day_of(2020, 2, 29)], "normal of 1 year");
    EXPECT_EQ(err.str(), "");
}

TEST_F(YearTools, RecordsAreWrittenAsAYearFile) {
    YearData a = steady_year(2011), b = steady_year(2012), c = steady_year(2013);
    b.day_high[day_of(2012, 3, 1)] = "60";
    b.day_prec[day_of(2012, 3, 1)] = 0.5;
    c.day_low[day_of(2013, 3, 1)] = "-1.5";
    // The inputs are out of year order, and the notes still name the years that hold each record.
    const std::vector<std::string> inputs{write_year("c.ftw", c), write_year("a.ftw", a), write_year("b.ftw", b)};
    ASSERT_EQ(run_records_job(inputs, 2020, path("records.ftw"), false, err), 0) << err.str();
    const Result<YearData> read = read_year_file(path("records.ftw"));
    ASSERT_EQ(test::reason_of(read), "");
    const YearData& records = *read;
    EXPECT_EQ(records.file_year, 2020);
    const std::size_t march_1 = day_of(2020, 3, 1);
    // The highest high, 60, is 2012's; the lowest low, -1.5, is 2013's; the wettest day, 0.5, is
    // 2012's.
    EXPECT_EQ(records.day_high[march_1], "60");
    EXPECT_EQ(records.day_low[march_1], "-1.5");
    EXPECT_EQ(records.day_prec[march_1], 0.5);
    EXPECT_EQ(records.day_note[march_1], "high 2012, low 2013, wet 2012");
    EXPECT_EQ(records.day_note[day_of(2020, 2, 29)], "high 2012, low 2012");
    // With the highs and lows equal in all three years, the note names 2011. No precipitation
    // record is named for this date.
    EXPECT_EQ(records.day_note[day_of(2020, 3, 2)], "high 2011, low 2011");
    EXPECT_EQ(err.str(), "");
}

// Normals and records take their inputs by the same rules.
TEST_F(YearTools, YearsOfYearsAreAllOrNothing) {
    const std::string a = write_year("a.ftw", steady_year(2011));
    const std::string b = write_year("b.ftw", steady_year(2012));
    // A year header and only one day, so reading runs off the end of the file.
    std::ofstream(path("damaged.ftw")) << " 2013 \r\n\"50\",\"40\",0,\"\"\r\n";
    // kept.ftw is not a year file, yet it is still refused as an existing output without --force.
    std::ofstream(path("kept.ftw")) << "mine";
    struct Case {
        const char* rule;
        std::vector<std::string> inputs;
        std::string output;
        bool force;
        int status;
        std::string message;  // a part of what is written to standard error
    };
    // Status 2 is a usage mistake and 1 a file problem. No case may leave n.ftw behind.
    const Case cases[] = {
        {"a damaged input names itself", {a, path("damaged.ftw"), b}, path("n.ftw"), false, 1, path("damaged.ftw") + ": The file ended"},
        {"a missing input names itself once", {a, path("none.ftw")}, path("n.ftw"), false, 1,
         "climora: " + path("none.ftw") + ": No such file or directory\n"},
        {"an output into a missing folder names itself once", {a, b}, path("none/n.ftw"), false, 1,
         "climora: " + path("none/n.ftw") + ": No such file or directory\n"},
        {"an existing output is kept", {a, b}, path("kept.ftw"), false, 1, "exists; --force writes over it"},
        {"an input is never written over", {a, b}, b, true, 1, "is the input file"},
        {"a year counts once", {a, b, path("a")}, path("n.ftw"), false, 1, "both hold the year 2011"},
        {"no input", {}, path("n.ftw"), false, 2, "at least one year file"},
    };
    // Both jobs share one signature, so one table of cases checks them both.
    struct Maker {
        const char* name;
        int (*run)(const std::vector<std::string>&, int, const std::string&, bool, std::ostream&);
    };
    for (const Maker& maker : {Maker{"normals", run_normals_job}, Maker{"records", run_records_job}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(maker.name) + ": " + c.rule);
            // The error text is cleared so each case sees only its own messages.
            err.str("");
            EXPECT_EQ(maker.run(c.inputs, 2020, c.output, c.force, err), c.status);
            EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
            EXPECT_FALSE(QFile::exists(QString::fromStdString(path("n.ftw"))));
        }
        // After every refused case, the existing output and the input written over with --force
        // are both unchanged.
        EXPECT_EQ(read_text(path("kept.ftw")), "mine");
        EXPECT_EQ(read_text(b), year_file_text(steady_year(2012)));
    }
    err.str("");
    EXPECT_EQ(run_records_job({a, b}, 2020, path("kept.ftw"), true, err), 0) << err.str();
    // With --force the non-year file is replaced by a year file, whose first line is the year 2020
    // ending in CR LF.
    EXPECT_EQ(read_text(path("kept.ftw")).substr(0, 7), " 2020 \r");
}

// One year that holds each kind of finding once, beside a clean neighbour of each.
YearData year_to_check() {
    YearData y = steady_year(2013);
    auto set = [&](int month, int day, const char* high, const char* low) {
        y.day_high[day_of(2013, month, day)] = high;
        y.day_low[day_of(2013, month, day)] = low;
    };
    set(1, 10, "38", "39");  // high below the low
    set(1, 11, "39", "39");  // equal is fine
    set(2, 5, "12x", "40");
    set(2, 6, "50.", "40");  // a trailing point is still a plain number
    set(3, 3, "50", "-");
    // A negative amount is a finding; the positive one on the next day is its clean neighbour.
    y.day_prec[day_of(2013, 4, 1)] = -0.5;
    y.day_prec[day_of(2013, 4, 2)] = 1.2;
    set(6, 10, "95", "40");  // a spike in a steady spell
    set(6, 20, "70", "40");  // exactly 20 above both is not more than 20
    set(7, 10, "25", "15");  // a cold front of two days: close to one neighbour each
    set(7, 11, "25", "15");
    set(8, 5, "50", "10");   // a low spike
    set(8, 31, "", "");      // a missing day is no finding, and no neighbour for the next
    set(9, 1, "95", "40");
    set(10, 10, "50", "");
    set(10, 11, "", "");
    set(10, 20, "", "40");
    // Day 366 lies past 31 December of 2013 and is not checked.
    y.day_low[366] = "x";    // beyond 31 December of a common year
    return y;
}

TEST_F(YearTools, CheckListsEachFindingOnALineInDayOrder) {
    const std::string file = write_year("check.ftw", year_to_check());
    // 95 is 45 above the 50s on either side of 10 June, and 10 is 30 below the 40s on either side
    // of 5 August. 20 June's 70 is exactly 20 above, which is not more than 20.
    const std::string spikes =
        "Jun 10, 2013  The high 95 is more than 20 above both neighbouring days (50 and 50).\n"
        "Aug 5, 2013  The low 10 is more than 20 below both neighbouring days (40 and 40).\n";
    const std::string others_before =
        "Jan 10, 2013  The high 38 is below the low 39.\n"
        "Feb 5, 2013  The high \"12x\" is not a plain number.\n"
        "Mar 3, 2013  The low \"-\" is not a plain number.\n"
        "Apr 1, 2013  The precipitation -0.5 is negative.\n";
    const std::string others_after =
        "Oct 10, 2013  The day has a high but no low.\n"
        "Oct 20, 2013  The day has a low but no high.\n";
    // Status 1 means there were findings. With --spike 20 the spikes fall between the other
    // findings, keeping day order.
    EXPECT_EQ(run_check_job(file, 20, out, err), 1);
    EXPECT_EQ(out.str(), others_before + spikes + others_after);
    EXPECT_EQ(err.str(), "");

    out.str("");
    // With 45, 10 June's rise is exactly 45, not more, and 5 August's fall is only 30.
    EXPECT_EQ(run_check_job(file, 45, out, err), 1);
    EXPECT_EQ(out.str(), others_before + others_after) << "a wider spike finds neither";
}

TEST_F(YearTools, CheckStatus) {
    const std::string clean = write_year("clean.ftw", steady_year(2012));
    std::ofstream(path("damaged.ftw")) << "not a year";
    struct Case {
        const char* rule;
        std::string file;
        double spike;
        int status;
        std::string message;
    };
    // A clean year gives 0 and an unreadable file or bad spike gives 2, with nothing on standard
    // output. A missing name is reported with .ftw added.
    const Case cases[] = {
        {"a clean year", clean, 20, 0, ""},
        {"an unreadable file", path("damaged.ftw"), 20, 2, path("damaged.ftw") + ": "},
        {"a missing file", path("none"), 20, 2, path("none.ftw") + ": "},
        {"a negative spike", clean, -1, 2, "--spike"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        out.str("");
        err.str("");
        EXPECT_EQ(run_check_job(c.file, c.spike, out, err), c.status);
        EXPECT_EQ(out.str(), "");
        if (c.message.empty()) EXPECT_EQ(err.str(), "");
        else EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace climora

// climora --export report: the folder it writes for a real year with its compare year, and the folders
// and files it refuses to write into.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace climora {
namespace {

using test::ProgramRun;

// The data folder comes from CLIMORA_TEST_DATA; year is the file each report is made of and other
// is its compare year.
const QString data_dir = QStringLiteral(CLIMORA_TEST_DATA);
const QString year = data_dir + "/seattle-2012.ftw";
const QString other = data_dir + "/seattle-2013.ftw";

// The fourteen picture names a report holds: the summary, the whole year and one per month, the
// month padded to two digits, so m = 3 gives weather-03.svg.
QStringList pictures() {
    QStringList names{"summary-plots.svg", "weather-year.svg"};
    for (int m = 1; m <= 12; ++m) names << QString::asprintf("weather-%02d.svg", m);
    return names;
}

// Each test gets its own temporary folder, removed with the fixture, so no test sees another's
// files.
class ReportCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    // Hidden and system entries are listed too and sorted by name, so any stray file a job leaves
    // behind makes a comparison fail.
    QStringList entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // A file that cannot be opened reads as "(unreadable)", which no expected content equals, so a
    // missing file fails rather than passing as empty.
    QByteArray contents(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    // Runs the program as its own process on the same year and compare year each time, with the
    // environment test::offscreen gives for 2013-01-04; more adds flags such as --force.
    ProgramRun report(const QString& out, QStringList more = {}) {
        return test::run_program(QStringList{"--export", "report", year, "--compare", other, "--output", out} + more,
                                 test::offscreen("2013-01-04"));
    }
};

// Neither site nor site/2012 exists beforehand, so the job has to make both; the folder must then
// hold the page and the fourteen pictures and nothing more.
TEST_F(ReportCommand, WritesThePageAndItsPicturesIntoANewFolderAndNothingElse) {
    const ProgramRun run = report(path("site/2012"));
    ASSERT_EQ(run.status, 0) << run.err;
    QStringList expected = pictures() << "index.html";
    expected.sort();
    EXPECT_EQ(entries(path("site/2012")), expected);
    const QByteArray page = contents(path("site/2012/index.html"));
    // The heading names the year file, its year, the compare file and the compare file's year.
    EXPECT_TRUE(page.contains("<h1>seattle-2012: the weather of 2012, beside seattle-2013 (2013)</h1>"));
    for (const QString& picture : pictures()) {
        EXPECT_TRUE(page.contains(("<img src=\"" + picture + "\"").toUtf8())) << picture.toStdString();
        const QByteArray svg = contents(path("site/2012/" + picture));
        // Every picture the page points at must exist as an SVG that carries text elements.
        EXPECT_TRUE(svg.contains("<svg") && svg.contains("<text")) << picture.toStdString();
    }
}

TEST_F(ReportCommand, AFolderThatHoldsFilesIsWrittenIntoOnlyWithForceAndKeepsThem) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("site"));
    QFile keep(path("site/notes.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly) && keep.write("mine") == 4);
    keep.close();

    // Without --force a folder holding any file is refused, and notes.txt stays its only entry.
    const ProgramRun refused = report(path("site"));
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("is not empty; --force"), std::string::npos) << refused.err;
    EXPECT_EQ(entries(path("site")), QStringList{"notes.txt"});

    const ProgramRun forced = report(path("site"), {"--force"});
    ASSERT_EQ(forced.status, 0) << forced.err;
    // notes.txt, the fourteen pictures and the page: --force adds files beside what is there and
    // removes nothing.
    EXPECT_EQ(entries(path("site")).size(), 1 + 14 + 1);
    EXPECT_EQ(contents(path("site/notes.txt")), "mine");
}

TEST_F(ReportCommand, RefusesOutputsItMustNotWriteAndLeavesThemAsTheyWere) {
    QFile file(path("plain.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("text") == 4);
    file.close();
    // A folder whose picture name is a link to the year itself: --force must still not write over an input.
    ASSERT_TRUE(QDir(dir.path()).mkdir("linked"));
    // Writing weather-03.svg through this link would overwrite the year file the report reads.
    ASSERT_TRUE(QFile::link(year, path("linked/weather-03.svg")));
    const QByteArray year_before = contents(year);
    // A folder whose picture name leads out of it, to a file the user may write: --force must not reach it.
    QFile outside(path("outside.txt"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly) && outside.write("precious") == 8);
    outside.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("outward"));
    ASSERT_TRUE(QFile::link(path("outside.txt"), path("outward/weather-01.svg")));
    // A page name that is a pipe would keep the job waiting for a reader.
    ASSERT_TRUE(QDir(dir.path()).mkdir("piped"));
    // A named pipe in place of index.html: opening it to write would block until some reader
    // opened it.
    ASSERT_EQ(::mkfifo(path("piped/index.html").toLocal8Bit().constData(), 0600), 0);

    struct Case {
        const char* rule;
        QString out;
        QStringList more;
        const char* says;
    };
    const Case cases[] = {
        {"standard output", "-", {}, "a report is a folder"},
        {"an ordinary file", path("plain.txt"), {"--force"}, "not a folder"},
        {"a picture that is the input", path("linked"), {"--force"}, "input file"},
        {"a folder under a file", path("plain.txt/site"), {}, "plain.txt"},
        {"a picture that is a link out of the folder", path("outward"), {"--force"}, "weather-01.svg is a link"},
        {"a page that is a pipe", path("piped"), {"--force"}, "index.html is a pipe"},
    };
    // Taken after all the setup, so each refused run is checked to add nothing at the top of the
    // temporary folder, such as a site folder under plain.txt.
    const QStringList before = entries(dir.path());
    for (const Case& c : cases) {
        const ProgramRun run = report(c.out, c.more);
        EXPECT_EQ(run.status, 1) << c.rule << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.rule << ": " << run.err;
        EXPECT_EQ(entries(dir.path()), before) << c.rule;
    }
    // After every case each prepared link and pipe is still in its folder and every file, the year
    // input included, keeps its bytes.
    EXPECT_EQ(entries(path("linked")), QStringList{"weather-03.svg"});
    EXPECT_EQ(contents(year), year_before);
    EXPECT_EQ(contents(path("plain.txt")), "text");
    EXPECT_EQ(contents(path("outside.txt")), "precious");
    EXPECT_EQ(entries(path("outward")), QStringList{"weather-01.svg"});
    EXPECT_EQ(entries(path("piped")), QStringList{"index.html"});
}

}  // namespace
}  // namespace climora

// `climora --print log` run as a user runs it: the built program, its output files, its exit status.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

#include <fstream>

namespace climora {
namespace {

// The outcome of one run of the built program: its exit status, and what it wrote to standard
// output and to standard error.
struct ProgramRun {
    int exit_code;
    std::string out, err;
};

// Runs the built program with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed from its
// environment, so every run goes through the command line with no display to open; the support
// run's status becomes exit_code.
ProgramRun climora(const QStringList& arguments) {
    test::RunSetting no_display;
    no_display.unset_env = {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")};
    const test::ProgramRun run = test::run_program(arguments, no_display);
    return {run.status, run.out, run.err};
}

// Path of a named file in the test data folder, joined to CLIMORA_TEST_DATA, a string literal from
// the build.
QString fixture(const char* name) { return QStringLiteral(CLIMORA_TEST_DATA "/") + QLatin1String(name); }

// An output that cannot be opened reads as an empty string, so a missing file fails the checks on
// its content.
std::string read_all(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// Each line loses its '\n'; text after the last '\n' is dropped, so "a\nb" gives only "a". A '\r'
// stays in the line.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(PrintLogCommand, TextOutputHasEveryPrintedLine) {
    QTemporaryDir dir;
    const QString out = dir.filePath("log.txt");
    const ProgramRun run = climora({"--print", "log", fixture("seattle-2013.ftw"), "--output", out});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = split_lines(read_all(out));
    // Eight pages of eight heading lines, the 365 days of 2013 and seven form feed lines between
    // the pages: 64 + 365 + 7 = 436.
    ASSERT_EQ(lines.size(), 8u * 8 + 365 + 7);  // eight pages of headings, the days, a form feed between pages
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 7);
    EXPECT_EQ(lines[3], "     CLIMORA, a free weather log from Orvanta Software    Page  1");
    EXPECT_EQ(lines[4], "     File: seattle-2013");
    EXPECT_EQ(lines[8], "     Jan  1, 2013   5.0  -2.8    0.00  sun");
    EXPECT_EQ(lines[54], "\f");
    EXPECT_EQ(lines.back(), "     Dec 31, 2013   8.3   5.0    0.50  rain");
}

TEST(PrintLogCommand, PdfOutputHasEightPages) {
    QTemporaryDir dir;
    // The suffix asks for a PDF in any case.
    for (const char* name : {"log.pdf", "log.Pdf"}) {
        const QString out = dir.filePath(QString::fromLatin1(name));
        // A name without .ftw gets it, as when a file is opened.
        const ProgramRun run = climora({"--print", "log", fixture("seattle-2012"), "--output", out});
        ASSERT_EQ(run.exit_code, 0) << name << ": " << run.err;
        const QString pdf = QString::fromStdString(read_all(out));
        EXPECT_TRUE(pdf.startsWith(QStringLiteral("%PDF"))) << name;
        // The \b keeps "/Type /Pages", the node above the pages, from matching; only page objects
        // count.
        EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 8) << name;
    }
}

TEST(PrintLogCommand, FailuresGoToStandardErrorWithAnExitStatus) {
    QTemporaryDir dir;
    const QString damaged = dir.filePath("damaged.ftw");
    {
        std::ofstream file(damaged.toStdString(), std::ios::binary);
        // A year line, then two day rows; the second has x where the first has 0.
        file << " 2013 \r\n\"5.0\",\"-2.8\",0,\"sun\"\r\n\"6.1\",\"-1.1\",x,\"sun\"\r\n";
    }
    struct Case {
        const char* rule;
        QString file, output;
    };
    const Case cases[] = {
        {"missing file", dir.filePath("missing.ftw"), dir.filePath("a.txt")},
        {"damaged file", damaged, dir.filePath("b.txt")},
        {"unwritable text output", fixture("seattle-2013.ftw"), dir.filePath("no/such/folder/c.txt")},
        {"unwritable PDF output", fixture("seattle-2013.ftw"), dir.filePath("no/such/folder/d.pdf")},
    };
    // Every failure gives a nonzero status and a message on standard error that starts "climora:
    // ", and leaves no output file behind, not even for the damaged file.
    for (const Case& c : cases) {
        const ProgramRun run = climora({"--print", "log", c.file, "--output", c.output});
        EXPECT_NE(run.exit_code, 0) << c.rule;
        EXPECT_NE(run.err.find("climora: "), std::string::npos) << c.rule << ": " << run.err;
        EXPECT_FALSE(QFile::exists(c.output)) << c.rule;
    }
}

TEST(PrintLogCommand, HelpListsThePrintOptions) {
    const ProgramRun run = climora({"--help"});
    EXPECT_EQ(run.exit_code, 0);
    for (const char* option : {"--print log", "--output", "--compare", "--help", "--version", ".pdf", ".txt"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    // --print log with no file and no output is refused.
    EXPECT_NE(climora({"--print", "log"}).exit_code, 0);
}

}  // namespace
}  // namespace climora

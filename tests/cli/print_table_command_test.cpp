// climora --print table FILE [--compare CMP [--differences]] --output OUT: the printed table without a
// window.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/program_run.h"
#include <fstream>
#include <sstream>

namespace {

const std::string data_dir = CLIMORA_TEST_DATA;

struct ProgramRun {
    int status;
    std::string output, errors;
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class PrintTableCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;

    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    ProgramRun climora(const QStringList& arguments, const std::string& output_file,
                       const QString& program = QStringLiteral(CLIMORA_EXE)) {
        climora::test::RunSetting setting = climora::test::offscreen();
        setting.program = program;
        const climora::test::ProgramRun ran = climora::test::run_program(arguments, setting);
        ProgramRun run{ran.status, "", ran.err};
        std::ifstream in(output_file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        run.output = text.str();
        return run;
    }
    QStringList table_args(const std::string& output, const std::string& compare = "", bool differences = false) {
        QStringList args{"--print", "table", QString::fromStdString(data_dir + "/seattle-2013.ftw")};
        if (!compare.empty()) args << "--compare" << QString::fromStdString(compare);
        if (differences) args << "--differences";
        args << "--output" << QString::fromStdString(output);
        return args;
    }
    // The lines of the table printed as text, with an optional compare year; none when the run failed.
    std::vector<std::string> text_table(const std::string& compare = "", bool differences = false) {
        const ProgramRun run = climora(table_args(path("table.txt"), compare, differences), path("table.txt"));
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.output.find('\f'), std::string::npos);
        return run.status == 0 ? lines_of(run.output) : std::vector<std::string>{};
    }
};

TEST_F(PrintTableCommand, TextWithoutCompareYear) {
    const auto lines = text_table();
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[8], "          Current File: seattle-2013");
    EXPECT_EQ(lines[12], "          January        12        3       -4         38.40       105.7    ");
    EXPECT_EQ(lines[25], "          Overall        34       12       -7         43.40       828.0    ");
}

TEST_F(PrintTableCommand, TextWithCompareYear) {
    const auto lines = text_table(data_dir + "/seattle-2012");  // a name without .ftw gets it
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[8], "          Current File: seattle-2013     Compare File: seattle-2012");
    EXPECT_EQ(lines[13], "          February     13| 16    7|  6    1| -2     9.40|17.30  40.3| 92.3 ");
    // The compare year's total of 1226.0 has no room for its decimal: it shows whole, clear of the
    // separator and of the figure before it.
    EXPECT_EQ(lines[25], "          Overall      34| 34   12| 11   -7| -3    43.40|54.10 828.0| 1226 ");
}

TEST_F(PrintTableCommand, TextOfTheDifferences) {
    const auto lines = text_table(data_dir + "/seattle-2012.ftw", true);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[8], "          Current File: seattle-2013");
    EXPECT_EQ(lines[9], "          Current minus Compare File: seattle-2012");
    // February: 13| 16, 7| 6, 1| -2, 9.40|17.30 and 40.3| 92.3 side by side.
    EXPECT_EQ(lines[14], "          February       -3       +1       +3         -7.90       -52.0    ");
    // Overall: 828.0| 1226, the compare total shortened to fit its field, so the difference is whole.
    EXPECT_EQ(lines[26], "          Overall         0       +1       -4        -10.70        -398    ");
}

TEST_F(PrintTableCommand, DifferencesWithoutACompareYearAreRefused) {
    const ProgramRun run = climora(table_args(path("table.txt"), "", true), path("table.txt"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("--differences needs a compare year"), std::string::npos) << run.errors;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("table.txt"))));
}

TEST_F(PrintTableCommand, PdfHoldsOnePage) {
    const ProgramRun run = climora(table_args(path("table.pdf"), data_dir + "/seattle-2012.ftw"), path("table.pdf"));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output.rfind("%PDF", 0), 0u);
    EXPECT_NE(run.output.find("/Count 1"), std::string::npos);
}

// The print system is a module beside the program. A copy of the program without it still prints text,
// and a PDF fails with the reason instead of leaving a file.
TEST_F(PrintTableCommand, WithoutThePrintModuleOnlyThePdfFails) {
    const QString lone = dir.filePath(QStringLiteral("climora"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CLIMORA_EXE), lone));
    // With the module of the jobs that draw, but not the print module beside it.
    const QString drawing = QFileInfo(QStringLiteral(CLIMORA_EXE)).absolutePath() + "/libclimora-drawing.so";
    ASSERT_TRUE(QFile::copy(drawing, dir.filePath(QStringLiteral("libclimora-drawing.so"))));
    const ProgramRun pdf = climora(table_args(path("table.pdf")), path("table.pdf"), lone);
    EXPECT_EQ(pdf.status, 1);
    EXPECT_NE(pdf.errors.find("printing is not available"), std::string::npos) << pdf.errors;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("table.pdf"))));

    const ProgramRun text = climora(table_args(path("table.txt")), path("table.txt"), lone);
    EXPECT_EQ(text.status, 0) << text.errors;
    EXPECT_FALSE(text.output.empty());
}

TEST_F(PrintTableCommand, UnreadableCompareFileWritesNothingAndFails) {
    const ProgramRun run = climora(table_args(path("table.txt"), path("missing.ftw")), path("table.txt"));
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("missing.ftw"), std::string::npos);
    EXPECT_TRUE(run.output.empty());
}

}  // namespace

// climora --print plots|summary-plots FILE [--compare CMP] [--period P] [--cursor D] --output OUT.pdf: the
// printed plots without a window.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The directory of the sample year files, given by the CLIMORA_TEST_DATA definition at build time.
const QString data_dir = QStringLiteral(CLIMORA_TEST_DATA);

// The exit status, the bytes of the output file and everything written to standard error.
struct ProgramRun {
    int status;
    std::string pdf, errors;
};

// The pages of a PDF: its page objects, not the page tree that holds them.
int page_count(const std::string& pdf) {
    int pages = 0;
    // "/Type /Pages" also starts with "/Type /Page", so each hit is checked over 12 characters and
    // page-tree nodes are skipped; searching from at + 1 keeps a hit from being found twice. A PDF
    // holding "/Type /Pages" once and "/Type /Page" twice counts 2.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

// Each test gets its own temporary directory for its output files, removed with the fixture.
class PrintPlotsCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Prints seattle-2013 as the kind, with the options, to out; today is fixed.
    ProgramRun climora(const char* kind, const QStringList& options, const char* out) {
        // The kind and the year file come right after --print; --output goes last, after the
        // request's own options.
        QStringList arguments{"--print", kind, data_dir + "/seattle-2013.ftw"};
        arguments << options << "--output" << path(out);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program draw with Qt when no display is present.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("CLIMORA_TODAY"), QStringLiteral("2013-06-20"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CLIMORA_EXE), arguments);
        // A minute at most; an EXPECT rather than an ASSERT, so the output and errors are still
        // gathered and reported.
        EXPECT_TRUE(process.waitForFinished(60000));
        // A file that was never written reads as an empty string, which the failing requests check
        // for.
        std::ifstream in(path(out).toStdString(), std::ios::binary);
        std::ostringstream pdf;
        pdf << in.rdbuf();
        return {process.exitCode(), pdf.str(), process.readAllStandardError().toStdString()};
    }
};

TEST_F(PrintPlotsCommand, EachPrintoutIsTwoPagesOfPdf) {
    const QString compare = data_dir + "/seattle-2012.ftw";
    // Plain plots, plots with a compare year, a week period and a cursor, plots over a year, and
    // summary plots alone and with a compare year.
    const std::pair<const char*, QStringList> requests[] = {
        {"plots", {}},
        {"plots", {"--compare", compare, "--period", "week", "--cursor", "2013-01-09"}},
        {"plots", {"--period", "year"}},
        {"summary-plots", {}},
        {"summary-plots", {"--compare", compare}},
    };
    for (const auto& [kind, options] : requests) {
        // The trace names the kind and its options, so a failure shows which request it came from.
        SCOPED_TRACE(kind + (" " + options.join(' ').toStdString()));
        const ProgramRun run = climora(kind, options, "plots.pdf");
        // On a nonzero status the test stops here and shows the program's errors.
        ASSERT_EQ(run.status, 0) << run.errors;
        // rfind from position 0 only matches when the file begins with the PDF header.
        EXPECT_EQ(run.pdf.rfind("%PDF", 0), 0u);
        EXPECT_EQ(page_count(run.pdf), 2);
    }
}

TEST_F(PrintPlotsCommand, RequestsThatCannotBeMetWriteNothing) {
    struct Case {
        const char* kind;
        QStringList options;
        const char* out;
        const char* message;
    };
    // Outputs that are not PDF, an unknown period, a cursor in another year than the file's, a
    // date that does not exist, a period for summary plots and a cursor for the table.
    const Case cases[] = {
        {"plots", {}, "plots.txt", "only to PDF"},
        {"summary-plots", {}, "plots.png", "only to PDF"},
        {"plots", {"--period", "fortnight"}, "plots.pdf", "--period"},
        {"plots", {"--cursor", "2012-06-01"}, "plots.pdf", "--cursor"},
        {"plots", {"--cursor", "2013-02-30"}, "plots.pdf", "--cursor"},
        {"summary-plots", {"--period", "week"}, "plots.pdf", "--period"},
        {"table", {"--cursor", "2013-06-01"}, "plots.pdf", "--cursor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + (" " + c.options.join(' ').toStdString()));
        const ProgramRun run = climora(c.kind, c.options, c.out);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        // A refused request must leave no output file behind.
        EXPECT_TRUE(run.pdf.empty());
    }
}

}  // namespace

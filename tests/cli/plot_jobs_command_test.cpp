// climora --print plots|summary-plots FILE [--compare CMP] [--period P] [--cursor D] --output OUT.pdf: the
// printed plots without a window; and --export summary-plots, the summary plots as a picture.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

namespace {

// The folder holding the sample year files.
const QString data_dir = QStringLiteral(CLIMORA_TEST_DATA);

struct ProgramRun {
    int status;
    // Holds whatever bytes the output file has, PDF or PNG, and is empty when no file was written.
    std::string pdf, errors;  // the output file's bytes, a PDF or a picture
};

// The pages of a PDF: its page objects, not the page tree that holds them.
int page_count(const std::string& pdf) {
    int pages = 0;
    // "/Type /Page" also matches the first 11 of the 12 characters of "/Type /Pages" in the page
    // tree node, so those matches are skipped. Searching again from at + 1 finds each later match.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

class PlotJobsCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Runs the job (--print by default) on seattle-2013 as the kind, with the options, to out; today is fixed.
    ProgramRun climora(const char* kind, const QStringList& options, const char* out, const char* job = "--print") {
        // The input is always seattle-2013, and the options come between it and --output.
        QStringList arguments{job, kind, data_dir + "/seattle-2013.ftw"};
        arguments << options << "--output" << path(out);
        const climora::test::ProgramRun run = climora::test::run_program(arguments, climora::test::offscreen("2013-06-20"));
        // A missing output file leaves the stream unopened, and copying from it gives an empty
        // string, which the refusal cases check for.
        std::ifstream in(path(out).toStdString(), std::ios::binary);
        std::ostringstream pdf;
        pdf << in.rdbuf();
        return {run.status, pdf.str(), run.err};
    }
};

TEST_F(PlotJobsCommand, EachPrintoutIsTwoPagesOfPdf) {
    const QString compare = data_dir + "/seattle-2012.ftw";
    const std::pair<const char*, QStringList> requests[] = {
        {"plots", {}},
        {"plots", {"--compare", compare, "--period", "week", "--cursor", "2013-01-09"}},
        {"plots", {"--period", "year"}},
        {"summary-plots", {}},
        {"summary-plots", {"--compare", compare}},
    };
    for (const auto& [kind, options] : requests) {
        SCOPED_TRACE(kind + (" " + options.join(' ').toStdString()));
        const ProgramRun run = climora(kind, options, "plots.pdf");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.pdf.rfind("%PDF", 0), 0u);
        // A page object is counted for each page, so two means exactly two pages.
        EXPECT_EQ(page_count(run.pdf), 2);
    }
}

TEST_F(PlotJobsCommand, RequestsThatCannotBeMetWriteNothing) {
    struct Case {
        const char* kind;
        QStringList options;
        const char* out;
        const char* message;
    };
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
        // Each refusal must give status 2, name the option or the limit it breaks, and leave no
        // output file.
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_TRUE(run.pdf.empty());
    }
}

// The width and height a PNG file's header gives.
std::pair<unsigned, unsigned> png_size(const std::string& png) {
    const auto at = [&](std::size_t i) {
        unsigned v = 0;
        // Four bytes read as one big-endian number; png.at throws if the file is too short.
        for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(png.at(i + k));
        return v;
    };
    // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type,
    // so the width sits at byte 16 and the height at byte 20.
    return {at(16), at(20)};
}

TEST_F(PlotJobsCommand, SummaryPlotsPictureAtTheSizeAsked) {
    const QString compare = data_dir + "/seattle-2012.ftw";
    // With no --size, the picture must be 1280 by 700; the second entry asks for 640x350
    // explicitly.
    for (const auto& [options, width, height] : {std::tuple{QStringList{}, 1280u, 700u},
                                                  std::tuple{QStringList{"--compare", compare, "--size", "640x350"}, 640u, 350u}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const ProgramRun run = climora("summary-plots", options, "plots.png", "--export");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.pdf.rfind("\x89PNG", 0), 0u);
        EXPECT_EQ(png_size(run.pdf), std::pair(width, height));
    }
    // A refused export must leave no picture behind.
    const ProgramRun refused = climora("summary-plots", {"--period", "week"}, "refused.png", "--export");
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.pdf.empty());
}

}  // namespace

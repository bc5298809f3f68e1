// climora --export weather-plots: the picture of the plot screen's canvas from the command line, and
// its refusals.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

#include <algorithm>
#include <cmath>

#include "files/year_file.h"
#include "platform/palette.h"
#include "tests/summary/year_fixture.h"
#include "tests/support/status_text.h"

namespace climora {
namespace {

struct ProgramRun {
    int status;
    std::string err;
};

class ExportCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override {
        // A week that draws flat curves and one day of rain: highs 45 and lows 35, compare highs 40;
        // 4 January has 1.0 and the compare year 2.0.
        std::initializer_list<test::DayEntry> days{{1, 1, "45", "35"}, {1, 2, "45", "35"}, {1, 3, "45", "35"},
                                                   {1, 4, "45", "35", 1.0}, {1, 5, "45", "35"}, {1, 6, "45", "35"},
                                                   {1, 7, "45", "35"}};
        ASSERT_EQ(test::reason_of(write_year_file(path("year.ftw"), test::year_of(2013, days))), "");
        const YearData compared = test::year_of(2012, {{1, 1, "40", ""}, {1, 7, "40", ""}, {1, 4, "", "", 2.0}});
        ASSERT_EQ(test::reason_of(write_year_file(path("cmp.ftw"), compared)), "");
    }
    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    ProgramRun climora(QStringList arguments, const char* today = "2013-01-04") {
        const test::ProgramRun run = test::run_program(arguments, test::offscreen(today));
        return {run.status, run.err};
    }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
};

// Whether the colour shows within two pixels of the canvas point (x, y) of a picture of the 640 x 350
// canvas: lines one pixel wide fall on either side of a fractional position.
bool shows_near(const QImage& image, double x, double y, Rgb colour) {
    const int px = static_cast<int>(std::lround(x * image.width() / 639.0));
    const int py = static_cast<int>(std::lround(y * image.height() / 349.0));
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(px + dx, py + dy);
            if (image.valid(p) && image.pixelColor(p) == QColor(colour.r, colour.g, colour.b)) return true;
        }
    return false;
}

// The week of 1 to 7 January shows day d at this x.
double week_day_x(int d) { return 37 + 430 * (d - 1 + 0.25) / 6.5; }

TEST_F(ExportCommand, PictureHoldsThePlotsColoursAtTheirPlaces) {
    const ProgramRun run = climora({"--export", "weather-plots", QString::fromStdString(path("year.ftw")), "--compare",
                                    QString::fromStdString(path("cmp.ftw")), "--period", "week", "--cursor", "2013-01-07",
                                    "--output", QString::fromStdString(path("week.png"))});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(path("week.png")));
    ASSERT_EQ(image.size(), QSize(1280, 700));

    const Rgb light_blue = palette(Colour::light_blue), light_red = palette(Colour::light_red);
    // The panel, the yellow background and the white area between the curves.
    EXPECT_TRUE(shows_near(image, 560, 250, palette(Colour::black)));
    EXPECT_TRUE(shows_near(image, 20, 238, plot_background));
    EXPECT_TRUE(shows_near(image, 200, 180, palette(Colour::white)));
    // Temperatures 34 to 46: highs 45 at y 25.5 in light blue, the compare highs 40 at y 118 in light red.
    EXPECT_TRUE(shows_near(image, 150, 25.5, light_blue));
    EXPECT_TRUE(shows_near(image, 150, 118, light_red));
    EXPECT_FALSE(shows_near(image, 150, 90, light_blue));
    // Precipitation 0 to 2 over 80 units: on 4 January the compare bar shows above 1.0, the current bar
    // stands in front below it.
    EXPECT_TRUE(shows_near(image, week_day_x(4), 267, light_red));
    EXPECT_FALSE(shows_near(image, week_day_x(4), 267, light_blue));
    EXPECT_TRUE(shows_near(image, week_day_x(4), 310, light_blue));
    EXPECT_FALSE(shows_near(image, week_day_x(4), 310, light_red));
    // The cursor on 7 January: its dotted line, and the date box to its left.
    EXPECT_TRUE(shows_near(image, week_day_x(7), 150, palette(Colour::light_magenta)));
    EXPECT_TRUE(shows_near(image, 334, 233, palette(Colour::blue)));
}

TEST_F(ExportCommand, WithoutACursorThePeriodEndsTodayAtTheSizeAsked) {
    const ProgramRun run = climora({"--export", "weather-plots", QString::fromStdString(path("year.ftw")), "--period",
                                    "week", "--size", "640x350", "--output", QString::fromStdString(path("today.png"))});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(path("today.png")));
    ASSERT_EQ(image.size(), QSize(640, 350));
    // Today, 4 January, lies in the year's first week: the cursor stands on it, not on the 7th.
    const Rgb magenta = palette(Colour::light_magenta);
    EXPECT_TRUE(shows_near(image, week_day_x(4), 150, magenta));
    EXPECT_FALSE(shows_near(image, week_day_x(7), 150, magenta));
}

// A job shows nothing, so it never opens a display: a terminal whose display has gone (a closed remote
// session) still makes pictures, the same as without one.
TEST_F(ExportCommand, AGoneDisplayDoesNotStopAPicture) {
    test::RunSetting gone_display;
    gone_display.unset_env = {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("WAYLAND_DISPLAY")};
    gone_display.set_env = {{QStringLiteral("DISPLAY"), QStringLiteral(":97")}, {QStringLiteral("CLIMORA_TODAY"), QStringLiteral("2013-01-04")}};
    const QStringList arguments{"--export", "weather-plots", QString::fromStdString(path("year.ftw")), "--period", "week"};
    const test::ProgramRun run = test::run_program(arguments + QStringList{"--output", QString::fromStdString(path("gone.png"))}, gone_display);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(climora(arguments + QStringList{"--output", QString::fromStdString(path("offscreen.png"))}).status, 0);
    EXPECT_EQ(QImage(QString::fromStdString(path("gone.png"))), QImage(QString::fromStdString(path("offscreen.png"))));
}

// The widest statistics a year can show beside their labels: ten every day, so the Total row reads
// 3650.0, and the compare year's figures after it. At every size the export accepts, the Total label
// and its figure keep half a letter's width apart at least.
TEST_F(ExportCommand, ThePanelStaysReadableAtTheEdgesOfTheSizesAccepted) {
    WeatherYear year = test::year_of(2013, {});
    for (int i = 1; i <= 365; ++i) year.day_prec[static_cast<std::size_t>(i)] = 10.0;
    ASSERT_EQ(test::reason_of(write_year_file(path("wet.ftw"), year)), "");
    for (const char* size : {"640x350", "1600x1000", "6400x3500", "6400x350", "2000x1250"}) {
        SCOPED_TRACE(size);
        const ProgramRun run = climora({"--export", "weather-plots", QString::fromStdString(path("wet.ftw")), "--compare",
                                        QString::fromStdString(path("wet.ftw")), "--period", "year", "--size", size,
                                        "--output", QString::fromStdString(path("wet.png"))});
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage image(QString::fromStdString(path("wet.png")));
        // The Total row, across the panel: the label's cyan ink, then the figure's white ink.
        const auto px = [&](double x) { return static_cast<int>(std::lround(x * image.width() / 639.0)); };
        const auto py = [&](double y) { return static_cast<int>(std::lround(y * image.height() / 349.0)); };
        int label_end = -1, figure_start = -1;
        for (int x = px(480); x < px(624); ++x) {
            for (int y = py(295); y < py(307); ++y) {
                const QColor c = image.pixelColor(x, y);
                const bool cyan = c.red() < 100 && c.green() > 150 && c.blue() > 150;
                const bool white = c.red() > 150 && c.green() > 150 && c.blue() > 150;
                if (cyan && figure_start < 0) label_end = x;
                if (white && label_end >= 0 && figure_start < 0) figure_start = x;
            }
        }
        ASSERT_GE(label_end, 0);
        ASSERT_GT(figure_start, label_end);
        const double font_px = std::min(image.width(), image.height() * 4 / 3) / 40.0;
        EXPECT_GE(figure_start - label_end, font_px / 2) << "Total touches its figure";
    }
}

TEST_F(ExportCommand, BadRequestsFailWithAMessageAndLeaveNoFile) {
    ASSERT_EQ(test::reason_of(write_year_file(path("broken.ftw"), test::year_of(2013, {}))), "");
    {
        QFile broken(QString::fromStdString(path("broken.ftw")));
        ASSERT_TRUE(broken.resize(200));  // cut off in the middle of the days
    }
    const QString y = QString::fromStdString(path("year.ftw"));
    const QString out = QString::fromStdString(path("out.png"));
    struct Case {
        const char* rule;
        QStringList arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"an unknown kind", {"--export", "log-plots", y, "--output", out}, 2, "no kind 'log-plots'"},
        {"a period that does not exist", {"--export", "weather-plots", y, "--period", "fortnight", "--output", out}, 2,
         "--period takes"},
        {"a size without both numbers", {"--export", "weather-plots", y, "--size", "800", "--output", out}, 2, "--size"},
        {"a size beyond reason", {"--export", "weather-plots", y, "--size", "99999x99999", "--output", out}, 2, "--size"},
        {"too tall for the panel to stay readable", {"--export", "weather-plots", y, "--size", "1000x900", "--output", out},
         2, "from 640x350 to 6400x3500 pixels, at least 1.6 times as wide as high"},
        {"too small to read", {"--export", "summary-plots", y, "--size", "600x300", "--output", out}, 2, "from 640x350"},
        {"a date that is no date", {"--export", "weather-plots", y, "--cursor", "2013-02-30", "--output", out}, 2,
         "--cursor"},
        {"a cursor in another year", {"--export", "weather-plots", y, "--cursor", "2014-01-01", "--output", out}, 2,
         "not in 2013"},
        {"no output", {"--export", "weather-plots", y}, 2, "needs --output"},
        {"neither a PNG nor an SVG name",
         {"--export", "weather-plots", y, "--output", QString::fromStdString(path("out.jpg"))}, 2, "PNG or SVG"},
        {"a damaged year", {"--export", "weather-plots", QString::fromStdString(path("broken.ftw")), "--output", out}, 1,
         "broken.ftw"},
        {"a missing compare year",
         {"--export", "weather-plots", y, "--compare", QString::fromStdString(path("none.ftw")), "--output", out}, 1,
         "none.ftw"},
        {"a folder that does not exist",
         {"--export", "weather-plots", y, "--output", QString::fromStdString(path("no/such/out.png"))}, 1, "out.png"},
    };
    const QStringList before = entries();
    for (const Case& c : cases) {
        const ProgramRun run = climora(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.rule << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.rule << ": " << run.err;
        EXPECT_EQ(entries(), before) << c.rule;
    }
}

}  // namespace
}  // namespace climora

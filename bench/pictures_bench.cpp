// Pictures and the report as whole program runs, beside gnuplot drawing the same year (when it is
// installed): a year of weather plots with its compare year as PNG and as SVG, at 1280 x 700; the whole
// report of a year with its compare year (the page and its 14 SVG pictures); and gnuplot's one PNG of the
// same days (two panels: the four temperature curves, the two sets of precipitation bars). Compare the
// times of the climora runs with BM_GnuplotYearPicture. In between, the steps of the PNG export that the
// program's own work can change: encoding, and making the image.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <variant>

#include "files/year_file.h"
#include "qt/image_canvas.h"
#include "qt/png_file.h"

namespace {

using namespace climora;

const std::string data_dir = CLIMORA_BENCH_DATA;
const QString year_file = QString::fromStdString(data_dir + "/seattle-2012.ftw");
const QString compare_file = QString::fromStdString(data_dir + "/seattle-2013.ftw");

// Runs a program to its end; false when it failed.
bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void export_year(benchmark::State& state, const char* picture) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QString::fromLatin1(picture));
    for (auto _ : state)
        if (!run(QStringLiteral(CLIMORA_BENCH_EXE), {"--export", "weather-plots", year_file, "--compare", compare_file,
                                                     "--period", "year", "--output", out}))
            state.SkipWithError("the export failed");
}

// The weather plots of 2012 with 2013 laid over, a whole year, as the picture export writes them.
void BM_ExportYearPng(benchmark::State& state) { export_year(state, "year.png"); }
BENCHMARK(BM_ExportYearPng)->Unit(benchmark::kMillisecond);

void BM_ExportYearSvg(benchmark::State& state) { export_year(state, "year.svg"); }
BENCHMARK(BM_ExportYearSvg)->Unit(benchmark::kMillisecond);

// What the PNG export's own steps cost in the process, on the picture the export makes: the image made and
// filled, drawn, and encoded, Qt's way and ours.
QImage year_picture() {
    static QImage picture;
    if (picture.isNull()) {
        const QByteArray bytes = [] {
            QTemporaryDir dir;
            const QString png = dir.filePath(QStringLiteral("year.png"));
            run(QStringLiteral(CLIMORA_BENCH_EXE), {"--export", "weather-plots", year_file, "--compare", compare_file,
                                                    "--period", "year", "--output", png});
            QFile file(png);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        picture = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
    }
    return picture;
}

// Qt's encoder as the export used it: a copy of the picture's area, every row filter tried, zlib's default level.
void BM_EncodePngQt(benchmark::State& state) {
    const QImage picture = year_picture();
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.copy(0, 0, 1280, 700).save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_EncodePngQt)->Unit(benchmark::kMillisecond);

// Ours: the area read in place, the up filter, runs of pixels written as matches (scanline_deflater.h).
void BM_EncodePngFile(benchmark::State& state) {
    const QImage picture = year_picture();
    for (auto _ : state) benchmark::DoNotOptimize(png_file(picture, QRect(0, 0, 1280, 700)));
}
BENCHMARK(BM_EncodePngFile)->Unit(benchmark::kMillisecond);

// A picture-sized image made and filled as Qt allocates it, page by page on first touch ...
void BM_NewImageQt(benchmark::State& state) {
    // Every image gets fresh pages, as the one image of an export process does: without this the
    // allocator would keep the freed pages of the last round and hand them out again.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    for (auto _ : state) {
        QImage image(1281, 701, QImage::Format_RGB32);
        image.fill(QColor(255, 255, 224));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_NewImageQt)->Unit(benchmark::kMillisecond);

// ... and as the image canvas makes it, its pages mapped at once.
void BM_NewImageCanvas(benchmark::State& state) {
    for (auto _ : state) {
        ImageCanvas canvas(QSizeF(1280, 700));
        canvas.box(10, 10, 20, 20, palette(Colour::blue), true);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_NewImageCanvas)->Unit(benchmark::kMillisecond);

// The whole report of 2012 with 2013: index.html and 14 SVG pictures, written into a fresh folder.
void BM_ReportWithCompare(benchmark::State& state) {
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        const QString out = dir.filePath(QString::number(n++));
        if (!run(QStringLiteral(CLIMORA_BENCH_EXE), {"--export", "report", year_file, "--compare", compare_file,
                                                     "--output", out}))
            state.SkipWithError("the report failed");
    }
}
BENCHMARK(BM_ReportWithCompare)->Unit(benchmark::kMillisecond);

// The days of both years as gnuplot's data: day, high, low, precipitation, then the compare year's.
void write_gnuplot_data(const std::string& path) {
    const auto year = read_year_file(data_dir + "/seattle-2012.ftw").value();
    const auto other = read_year_file(data_dir + "/seattle-2013.ftw").value();
    auto value = [](const std::string& text) { return text.empty() ? std::string("?") : text; };
    std::ofstream out(path);
    for (int i = 1; i <= 366; ++i) {
        const auto d = static_cast<std::size_t>(i);
        out << i << ' ' << value(year.day_high[d]) << ' ' << value(year.day_low[d]) << ' ' << year.day_prec[d] << ' '
            << value(other.day_high[d]) << ' ' << value(other.day_low[d]) << ' ' << other.day_prec[d] << '\n';
    }
}

// gnuplot's PNG (cairo, anti-aliased as ours) of the same year: the temperature curves of both years over
// the precipitation bars of both, 1280 x 700.
void BM_GnuplotYearPicture(benchmark::State& state, const QString& gnuplot) {
    QTemporaryDir dir;
    const std::string data = dir.filePath(QStringLiteral("year.dat")).toStdString();
    write_gnuplot_data(data);
    const QString script = QStringLiteral(
        "set terminal pngcairo size 1280,700 font 'Arial,10'; set output '%1'; set datafile missing '?';"
        "set multiplot layout 2,1 title 'WEATHER PLOTS'; set xrange [1:366]; set grid;"
        "plot '%2' using 1:5 with lines lc rgb '#ff0000' title 'seattle-2013', '' using 1:6 with lines lc rgb '#ff0000' notitle,"
        " '' using 1:2 with lines lc rgb '#0000ff' title 'seattle-2012', '' using 1:3 with lines lc rgb '#0000ff' notitle;"
        "plot '%2' using 1:7 with impulses lc rgb '#ff0000' title 'seattle-2013', '' using 1:4 with impulses lc rgb '#0000ff' title 'seattle-2012';"
        "unset multiplot")
                               .arg(dir.filePath(QStringLiteral("year.png")), QString::fromStdString(data));
    for (auto _ : state)
        if (!run(gnuplot, {QStringLiteral("-e"), script})) state.SkipWithError("gnuplot failed");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The peer is measured only where it is installed; nothing else needs it.
    const QString gnuplot = QStandardPaths::findExecutable(QStringLiteral("gnuplot"));
    if (gnuplot.isEmpty()) std::fprintf(stderr, "gnuplot is not installed: BM_GnuplotYearPicture is skipped\n");
    else benchmark::RegisterBenchmark("BM_GnuplotYearPicture", BM_GnuplotYearPicture, gnuplot)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

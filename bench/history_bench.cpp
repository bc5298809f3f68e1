// A station's whole history, beside its peers on the same files:
// - the import of a 150-year station file of the public daily archive (.dly, every core element and a
//   few others, about 4 MB) into 150 year files, as a user runs it, beside pandas' read_fwf merely
//   parsing the same file (Debian's python3-pandas; only the parse is timed, not Python's start);
// - the site of those 150 years (about 2,300 files) beside gnuplot drawing one PNG of each year's days
//   (one gnuplot process for all of them, its cheapest form);
// - the site's steps in the process: reading the years, their figures, drawing (on all processors and on
//   one), writing the files with their syncs, and writing them as plain files without any sync.
// A peer that is not installed is skipped. The station file is generated here: no real one is needed.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "data/calendar.h"
#include "files/file_io.h"
#include "exchange/ghcn_daily.h"
#include "cli/job_files.h"
#include "jobs/site_job.h"

namespace {

using namespace climora;

constexpr int first_year = 1870, last_year = 2019;
const char* const station = "USW00024233";

// A station file of the fixed-width form: every day of 150 years for eight elements, values in the
// ranges the archive holds, some quality flags and traces, -9999 past a month's end.
std::string station_file_text() {
    std::mt19937 random(1870);
    std::uniform_int_distribution<int> percent(0, 99);
    const char* elements[] = {"TMAX", "TMIN", "PRCP", "SNOW", "SNWD", "TAVG", "AWND", "WT01"};
    std::string text;
    char group[16];
    for (int year = first_year; year <= last_year; ++year)
        for (int month = 1; month <= 12; ++month)
            for (const char* element : elements) {
                text += station + std::to_string(year) + (month < 10 ? "0" : "") + std::to_string(month) + element;
                for (int day = 1; day <= 31; ++day) {
                    int value = -9999;
                    char measurement = ' ', quality = ' ';
                    if (day <= month_length(month, year)) {
                        const int p = percent(random);
                        value = element[0] == 'T' ? (element[2] == 'I' ? -50 : 150) + p * 2 - 100 : p < 60 ? 0 : p * 3;
                        if (element[1] == 'R' && p < 5) measurement = 'T', value = 0;
                        if (p == 99) quality = 'X';
                    }
                    std::snprintf(group, sizeof group, "%5d%c%cW", value, measurement, quality);
                    text += group;
                }
                text += '\n';
            }
    return text;
}

// The shared files: the station file, its years imported once, in a folder that lives as long as the run.
struct Fixture {
    QTemporaryDir dir;
    std::string dly, years;
    std::vector<std::string> year_files;

    Fixture() {
        dly = dir.filePath(QStringLiteral("station.dly")).toStdString();
        std::ofstream(dly, std::ios::binary) << station_file_text();
        years = dir.filePath(QStringLiteral("years")).toStdString();
        QProcess::execute(QStringLiteral(CLIMORA_BENCH_EXE), {"--import", "ghcn", QString::fromStdString(dly), "--all-years",
                                                              "--output", QString::fromStdString(years)});
        for (int year = first_year; year <= last_year; ++year)
            year_files.push_back(years + "/" + station + "-" + std::to_string(year) + ".ftw");
    }
    std::string fresh(const char* what) {
        static int n = 0;
        return dir.filePath(QString::fromLatin1(what) + QString::number(n++)).toStdString();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

QStringList words(const std::vector<std::string>& list) {
    QStringList out;
    for (const std::string& s : list) out << QString::fromStdString(s);
    return out;
}

// Runs a program to its end and gives its wall time in seconds; a negative time when it failed.
double timed_run(const QString& program, const QStringList& arguments, QByteArray* out = nullptr) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    const bool ok = process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (out) *out = process.readAllStandardOutput();
    return ok ? seconds : -1;
}

void BM_ImportStation150Years(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        const double seconds = timed_run(QStringLiteral(CLIMORA_BENCH_EXE),
                                         {"--import", "ghcn", QString::fromStdString(f.dly), "--all-years", "--output",
                                          QString::fromStdString(f.fresh("import"))});
        if (seconds < 0) state.SkipWithError("the import failed");
        state.SetIterationTime(std::max(seconds, 0.0));
    }
}
BENCHMARK(BM_ImportStation150Years)->UseManualTime()->Unit(benchmark::kMillisecond);

// The import's steps: the program's start and end alone (it loads what every job loads), then, in the
// process, reading the station file, parsing it, formatting the year files and writing them with their syncs.
void BM_ImportStepStart(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = timed_run(QStringLiteral(CLIMORA_BENCH_EXE), {"--version"});
        if (seconds < 0) state.SkipWithError("the program did not start");
        state.SetIterationTime(std::max(seconds, 0.0));
    }
}
BENCHMARK(BM_ImportStepStart)->UseManualTime()->Unit(benchmark::kMillisecond);

// Reading the file as the import does, in pieces, without parsing them.
void BM_ImportStepRead(benchmark::State& state) {
    for (auto _ : state) {
        const Result<FileInPieces> file = FileInPieces::open(fixture().dly, "", 64);
        std::size_t bytes = 0;
        if (!file || !file->read([&](std::string_view piece) { return (bytes += piece.size()) > 0; }))
            state.SkipWithError("the station file could not be read");
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ImportStepRead)->Unit(benchmark::kMillisecond);

const GhcnYears& imported_station() {
    static const GhcnYears station = *read_ghcn_daily(*read_whole_file(fixture().dly, "", 64), {});
    return station;
}

void BM_ImportStepParse(benchmark::State& state) {
    const std::string text = *read_whole_file(fixture().dly, "", 64);
    for (auto _ : state) benchmark::DoNotOptimize(read_ghcn_daily(text, {}));
}
BENCHMARK(BM_ImportStepParse)->Unit(benchmark::kMillisecond);

std::vector<FolderFile> station_year_files(const std::string& folder) {
    std::vector<FolderFile> files;
    for (const auto& [year, values] : imported_station().years)
        files.push_back({folder + "/" + station + "-" + std::to_string(year) + ".ftw",
                         ghcn_year_file_text(values, GhcnUnits::metric)});
    return files;
}

void BM_ImportStepFormat(benchmark::State& state) {
    imported_station();
    for (auto _ : state) benchmark::DoNotOptimize(station_year_files("years"));
}
BENCHMARK(BM_ImportStepFormat)->Unit(benchmark::kMillisecond);

void BM_ImportStepWrite(benchmark::State& state) {
    imported_station();
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = fixture().fresh("written-years");
        const std::vector<FolderFile> files = station_year_files(folder);
        state.ResumeTiming();
        if (!write_folder_files({folder}, files, {fixture().dly}, false)) state.SkipWithError("writing failed");
    }
}
BENCHMARK(BM_ImportStepWrite)->UseRealTime()->Unit(benchmark::kMillisecond);

// pandas parses the same file by its columns; Python prints the parse's own time.
void BM_PandasReadFwf(benchmark::State& state, const QString& python) {
    Fixture& f = fixture();
    const QString script = QStringLiteral(
        "import sys, time, pandas\n"
        "widths = [11, 4, 2, 4] + [5, 1, 1, 1] * 31\n"
        "start = time.perf_counter()\n"
        "frame = pandas.read_fwf(sys.argv[1], widths=widths, header=None)\n"
        "print(time.perf_counter() - start, len(frame))\n");
    for (auto _ : state) {
        QByteArray out;
        if (timed_run(python, {"-c", script, QString::fromStdString(f.dly)}, &out) < 0) {
            state.SkipWithError("pandas failed");
            break;
        }
        state.SetIterationTime(out.split(' ').front().toDouble());
    }
}

void BM_Site150Years(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        const double seconds = timed_run(QStringLiteral(CLIMORA_BENCH_EXE),
                                         QStringList{"--export", "site"} + words(f.year_files) +
                                             QStringList{"--output", QString::fromStdString(f.fresh("site"))});
        if (seconds < 0) state.SkipWithError("the site failed");
        state.SetIterationTime(std::max(seconds, 0.0));
    }
}
BENCHMARK(BM_Site150Years)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// gnuplot draws each year's days as the plot screen shows them: the highs and lows over the amounts, one
// 1280 x 700 PNG (cairo, anti-aliased as ours) a year.
void BM_GnuplotPng150Years(benchmark::State& state, const QString& gnuplot) {
    Fixture& f = fixture();
    const QString data = QString::fromStdString(f.fresh("gnuplot"));
    QDir().mkpath(data);
    for (int year = first_year; year <= last_year; ++year) {
        std::ofstream out((data + "/" + QString::number(year) + ".dat").toStdString());
        std::ifstream in(f.years + "/" + station + "-" + std::to_string(year) + ".ftw");
        std::string line;
        std::getline(in, line);
        for (int day = 1; std::getline(in, line) && day <= 366; ++day) {
            // "high","low",amount,"note"
            std::string high, low, amount;
            std::size_t a = line.find('"', 1), b = line.find('"', a + 2), c = line.find(',', b + 2);
            high = line.substr(1, a - 1), low = line.substr(a + 3, b - a - 3), amount = line.substr(b + 2, c - b - 2);
            out << day << ' ' << (high.empty() ? "?" : high) << ' ' << (low.empty() ? "?" : low) << ' ' << amount << '\n';
        }
    }
    const QString script = QStringLiteral(
        "set terminal pngcairo size 1280,700 font 'Arial,10'; set datafile missing '?';"
        "do for [y=%1:%2] { set output sprintf('%3/%d.png', y);"
        " set multiplot layout 2,1 title sprintf('WEATHER PLOTS %d', y); set xrange [1:366]; set grid;"
        " plot sprintf('%3/%d.dat', y) using 1:2 with lines lc rgb '#0000ff' title 'high',"
        "  '' using 1:3 with lines lc rgb '#0000ff' title 'low';"
        " plot sprintf('%3/%d.dat', y) using 1:4 with impulses lc rgb '#0000ff' title 'precipitation';"
        " unset multiplot }")
                               .arg(first_year)
                               .arg(last_year)
                               .arg(data);
    for (auto _ : state) {
        const double seconds = timed_run(gnuplot, {"-e", script});
        if (seconds < 0) state.SkipWithError("gnuplot failed");
        state.SetIterationTime(std::max(seconds, 0.0));
    }
}

// The site's steps, in the process.
std::vector<NamedYear> site_years() {
    static const std::vector<NamedYear> years = *read_job_year_files(fixture().year_files);
    return years;
}

void BM_SiteStepRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(read_job_year_files(fixture().year_files));
}
BENCHMARK(BM_SiteStepRead)->Unit(benchmark::kMillisecond);

void BM_SiteStepFigures(benchmark::State& state) {
    const std::vector<NamedYear> years = site_years();
    for (auto _ : state) benchmark::DoNotOptimize(plan_site("site", years));
}
BENCHMARK(BM_SiteStepFigures)->Unit(benchmark::kMillisecond);

void BM_SiteStepDraw(benchmark::State& state) {
    const SitePlan plan = plan_site("site", site_years());
    const auto workers = state.range(0) == 0 ? site_workers() : static_cast<unsigned>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(draw_site(plan, workers));
    state.counters["workers"] = workers;
}
BENCHMARK(BM_SiteStepDraw)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Writing the drawn site, with the syncs that make every file lasting ...
void BM_SiteStepWrite(benchmark::State& state) {
    Fixture& f = fixture();
    const std::vector<NamedYear> years = site_years();
    for (auto _ : state) {
        state.PauseTiming();
        const SitePlan plan = plan_site(f.fresh("written"), years);
        const std::vector<FolderFile> files = draw_site(plan, site_workers());
        state.ResumeTiming();
        if (!write_folder_files(plan.folders, files, {}, true)) state.SkipWithError("writing failed");
    }
}
BENCHMARK(BM_SiteStepWrite)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// ... and as plain files, neither through temporary files nor synced: what the syncs cost is the difference.
void BM_SiteStepWriteUnsynced(benchmark::State& state) {
    Fixture& f = fixture();
    const std::vector<NamedYear> years = site_years();
    for (auto _ : state) {
        state.PauseTiming();
        const SitePlan plan = plan_site(f.fresh("plain"), years);
        const std::vector<FolderFile> files = draw_site(plan, site_workers());
        state.ResumeTiming();
        for (const std::string& folder : plan.folders) std::filesystem::create_directories(folder);
        for (const FolderFile& file : files) std::ofstream(file.path, std::ios::binary) << file.bytes;
    }
}
BENCHMARK(BM_SiteStepWriteUnsynced)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The peers are measured only where they are installed; nothing else needs them.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {"/usr/bin"});
    if (python.isEmpty() || QProcess::execute(python, {"-c", "import pandas"}) != 0)
        std::fprintf(stderr, "Debian's python3-pandas is not installed: BM_PandasReadFwf is skipped\n");
    else
        benchmark::RegisterBenchmark("BM_PandasReadFwf", BM_PandasReadFwf, python)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    const QString gnuplot = QStandardPaths::findExecutable(QStringLiteral("gnuplot"));
    if (gnuplot.isEmpty()) std::fprintf(stderr, "gnuplot is not installed: BM_GnuplotPng150Years is skipped\n");
    else
        benchmark::RegisterBenchmark("BM_GnuplotPng150Years", BM_GnuplotPng150Years, gnuplot)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

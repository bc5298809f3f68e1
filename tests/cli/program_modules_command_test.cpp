// The program and its modules: the program records no Qt library, a job that draws loads QtGui through
// the drawing module and never Qt's widgets (the window module alone brings them), a job that draws
// nothing loads no Qt at all; the window starts through its module, and a missing or broken module is
// said, never a crash.
#include <elf.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace climora {
namespace {

using test::ProgramRun;

const QString year = QStringLiteral(CLIMORA_TEST_DATA "/seattle-2012.ftw");
const QString other = QStringLiteral(CLIMORA_TEST_DATA "/seattle-2013.ftw");
const QString program_dir = QFileInfo(QStringLiteral(CLIMORA_EXE)).absolutePath();

// The libraries a 64-bit ELF file records as NEEDED: its dynamic section's entries, named in the string
// table the section links to. Empty for a file that is no such ELF file.
std::vector<std::string> needed_libraries(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Elf64_Ehdr header{};
    if (bytes.size() < sizeof header || bytes.compare(0, SELFMAG, ELFMAG) != 0 || bytes[EI_CLASS] != ELFCLASS64) return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    auto section = [&](std::size_t index) {
        Elf64_Shdr s{};
        const std::size_t at = header.e_shoff + index * header.e_shentsize;
        if (at + sizeof s <= bytes.size()) std::memcpy(&s, bytes.data() + at, sizeof s);
        return s;
    };
    std::vector<std::string> needed;
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr dynamic = section(i);
        if (dynamic.sh_type != SHT_DYNAMIC) continue;
        const Elf64_Shdr names = section(dynamic.sh_link);
        for (std::size_t at = dynamic.sh_offset; at + sizeof(Elf64_Dyn) <= dynamic.sh_offset + dynamic.sh_size;
             at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry{};
            std::memcpy(&entry, bytes.data() + at, sizeof entry);
            if (entry.d_tag == DT_NEEDED) needed.emplace_back(bytes.c_str() + names.sh_offset + entry.d_un.d_val);
        }
    }
    return needed;
}

bool any_named(const std::vector<std::string>& libraries, const std::string& part) {
    for (const std::string& library : libraries)
        if (library.find(part) != std::string::npos) return true;
    return false;
}

// A run with the dynamic linker saying on stderr which file it loads ("file=libQt6Gui.so.6 [0]; needed
// by ..." and "file=/path/libclimora-print.so [0]; dynamically loaded by ...").
test::RunSetting traced(const QTemporaryDir& home) {
    test::RunSetting setting = test::offscreen("2013-01-04");
    setting.set_env.emplace_back(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    // The window keeps its settings and recovery copies in the user's folders: here, a private one.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        setting.set_env.emplace_back(QString::fromLatin1(name), home.path());
    return setting;
}

bool loads(const ProgramRun& run, const std::string& library) { return run.err.find(library) != std::string::npos; }

class ProgramModules : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(ProgramModules, ProgramRecordsNoQtAndEachModuleOnlyWhatItNeeds) {
    const std::vector<std::string> needed = needed_libraries(CLIMORA_EXE);
    EXPECT_TRUE(any_named(needed, "libstdc++.so")) << "the dynamic section was not read";
    EXPECT_FALSE(any_named(needed, "Qt6"));
    // The jobs that draw went to their module with QtGui, and no further.
    const std::vector<std::string> drawing = needed_libraries((program_dir + "/libclimora-drawing.so").toStdString());
    EXPECT_TRUE(any_named(drawing, "libQt6Gui.so"));
    EXPECT_FALSE(any_named(drawing, "Widgets"));
    EXPECT_FALSE(any_named(drawing, "PrintSupport"));
    // The window module is where the widgets went.
    EXPECT_TRUE(any_named(needed_libraries((program_dir + "/libclimora-window.so").toStdString()), "libQt6Widgets.so"));
}

TEST_F(ProgramModules, JobsThatDrawLoadQtGuiThroughTheirModuleAndTheOthersNoQt) {
    struct Case {
        const char* what;
        QStringList arguments;
        bool draws;
    };
    const Case cases[] = {
        {"year picture as PNG", {"--export", "weather-plots", year, "--compare", other, "--period", "year", "--output", path("year.png")}, true},
        {"year picture as SVG", {"--export", "weather-plots", year, "--period", "year", "--output", path("year.svg")}, true},
        {"summary plots as PNG", {"--export", "summary-plots", year, "--output", path("summary.png")}, true},
        {"report", {"--export", "report", year, "--compare", other, "--output", path("report")}, true},
        {"printed log as text", {"--print", "log", year, "--output", path("log.txt")}, false},
        {"CSV", {"--export", "csv", year, "--output", path("year.csv")}, false},
        {"checked year", {"--check", year}, false},
    };
    for (const Case& c : cases) {
        const ProgramRun run = test::run_program(c.arguments, traced(dir));
        ASSERT_TRUE(run.status == 0 || (!c.draws && run.status == 1)) << c.what << '\n'
            << run.err.substr(run.err.size() - std::min<std::size_t>(run.err.size(), 2000));
        EXPECT_TRUE(loads(run, "file=libstdc++.so")) << c.what << ": the loader's trace is missing";
        EXPECT_EQ(loads(run, "libclimora-drawing.so [0];  dynamically loaded"), c.draws) << c.what;
        EXPECT_EQ(loads(run, "file=libQt6Gui.so"), c.draws) << c.what;
        EXPECT_EQ(loads(run, "libQt6Core.so"), c.draws) << c.what;
        EXPECT_FALSE(loads(run, "Widgets")) << c.what;
        EXPECT_FALSE(loads(run, "libclimora-window")) << c.what;
        EXPECT_FALSE(loads(run, "libclimora-print")) << c.what;
    }
}

TEST_F(ProgramModules, WindowStartsThroughItsModule) {
    test::RunSetting setting = traced(dir);
    setting.set_env.emplace_back(QStringLiteral("CLIMORA_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    const ProgramRun run = test::run_program({year}, setting);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(loads(run, "libclimora-window.so [0];  dynamically loaded")) << "the window did not come from its module";
    EXPECT_TRUE(loads(run, "file=libQt6Widgets.so"));
}

// A copy of the program in a folder of its own, with or without a module beside it: it says why there is
// no window, or why the job cannot draw, and ends with status 1.
TEST_F(ProgramModules, AMissingOrBrokenModuleIsRefusedWithTheReason) {
    struct Module {
        const char* file;
        bool draws_picture;  // the job asked for: a picture, or else the window
        const char* says;
    };
    const Module modules[] = {
        {"libclimora-window.so", false, "climora: the window cannot be started: "},
        {"libclimora-drawing.so", true, "climora: the job cannot draw: "},
    };
    struct Case {
        const char* what;
        QString module_source;  // copied beside the program as the module; empty for none
        QByteArray module_bytes;  // written there when there is no source
        const char* reason;
    };
    const Case cases[] = {
        {"no module", {}, {}, "is neither beside the program nor in its library folder"},
        {"not a library", {}, "not a library\n", ".so: "},
        {"another module", program_dir + "/libclimora-print.so", {}, "has no climora_"},
    };
    for (const Module& m : modules)
        for (const Case& c : cases) {
            QTemporaryDir place;
            // A folder two deep, so the library folder beside it (../lib/...) is no installed program's.
            const QString bin = place.filePath(QStringLiteral("prefix/bin"));
            ASSERT_TRUE(QDir().mkpath(bin));
            ASSERT_TRUE(QFile::copy(QStringLiteral(CLIMORA_EXE), bin + "/climora"));
            const QString module = bin + "/" + m.file;
            if (!c.module_source.isEmpty()) {
                ASSERT_TRUE(QFile::copy(c.module_source, module));
            }
            if (!c.module_bytes.isEmpty()) {
                QFile file(module);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.module_bytes) == c.module_bytes.size());
            }
            test::RunSetting setting = test::offscreen("2013-01-04");
            setting.set_env.emplace_back(QStringLiteral("CLIMORA_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
            setting.program = bin + "/climora";
            const QString picture = place.filePath(QStringLiteral("summary.png"));
            const ProgramRun run = test::run_program(
                m.draws_picture ? QStringList{"--export", "summary-plots", year, "--output", picture} : QStringList{year},
                setting);
            EXPECT_EQ(run.status, 1) << m.file << ", " << c.what;
            EXPECT_EQ(run.err.rfind(m.says, 0), 0u) << m.file << ", " << c.what << ": " << run.err;
            EXPECT_NE(run.err.find(c.reason), std::string::npos) << m.file << ", " << c.what << ": " << run.err;
            EXPECT_FALSE(QFileInfo::exists(picture)) << m.file << ", " << c.what;
        }
}

}  // namespace
}  // namespace climora

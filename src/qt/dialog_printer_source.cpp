#include "qt/dialog_printer_source.h"

#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "qt/print_module.h"

// Linked into the program itself (benchmarks do this), the module needs no loading.
extern "C" __attribute__((weak)) const climora::PrintModule* climora_print_module();

namespace climora {
namespace {

// Where the module may be: beside the program (the build folder), or in the library folder of the
// prefix the program is installed in. Nothing else is searched, so no other library can stand in for it.
std::vector<std::filesystem::path> module_places() {
    std::error_code error;
    const std::filesystem::path program_dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return {};
    return {program_dir / print_module_file,
            program_dir / ".." / CLIMORA_INSTALL_LIBDIR / "climora" / print_module_file};
}

const PrintModule* open_print_module(std::string& why_not) {
    if (climora_print_module) return climora_print_module();
    why_not = std::string(print_module_file) + " is neither beside the program nor in its library folder";
    for (const std::filesystem::path& place : module_places()) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(place, error)) continue;
        void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            why_not = dlerror();
            continue;
        }
        using Entry = const PrintModule* (*)();
        if (auto entry = reinterpret_cast<Entry>(dlsym(handle, "climora_print_module"))) return entry();
        why_not = place.string() + " is not the print module";
        dlclose(handle);
    }
    return nullptr;
}

// Loaded once, at the first printout.
const PrintModule* print_module() {
    static std::string why_not;
    static const PrintModule* const module = open_print_module(why_not);
    if (!module) std::cerr << "climora: printing is not available: " << why_not << '\n';
    return module;
}

// What a printout gets when the print system cannot be loaded: it prints nothing and says it failed, so
// the window shows its failure message and the command line its error.
class UnavailablePrinter final : public Printer {
public:
    void print(std::string_view) override {}
    void end_line() override {}
    double x() const override { return 0; }
    double y() const override { return 0; }
    void set_pos(double, double) override {}
    double page_width() const override { return 12240; }
    double page_height() const override { return 15840; }
    double text_width(std::string_view) const override { return 0; }
    void set_pen(int, LineStyle) override {}
    void line(double, double, double, double) override {}
    void box(double, double, double, double, bool) override {}
    void circle(double, double, double) override {}
    void point(double, double) override {}
    void new_page() override {}
    void end_doc() override {}
    bool ok() const override { return false; }
};

}  // namespace

std::unique_ptr<Printer> DialogPrinterSource::choose_printer(const std::string& document_name) {
    const PrintModule* module = print_module();
    if (!module) return std::make_unique<UnavailablePrinter>();
    return module->choose_printer(owner_, document_name);
}

std::unique_ptr<Printer> pdf_printer(const std::string& path, const std::string& document_name) {
    const PrintModule* module = print_module();
    if (!module) return std::make_unique<UnavailablePrinter>();
    return module->pdf_printer(path, document_name);
}

}  // namespace climora

/*
 * Hands out printers from the print module, loading it when first needed. The weak declaration
 * lets a build that links the module in use it directly; otherwise open_program_module finds and
 * loads the module file. loaded_print_module keeps the outcome in function-local statics, so
 * loading is tried once per run. When it fails, pdf_printer returns an UnavailablePrinter instead.
 */
#include "modules/printers.h"

#include <iostream>

#include "modules/program_module.h"

// Linked into the program itself (benchmarks do this), the module needs no loading.
extern "C" __attribute__((weak)) const climora::PrintModule* climora_print_module();

namespace climora {
namespace {

const PrintModule* open_print_module(std::string& why_not) {
    // A weak symbol that is not linked in has a null address, which selects loading the module
    // instead.
    if (climora_print_module) return climora_print_module();
    return open_program_module<PrintModule>(print_module_file, "climora_print_module", why_not);
}

// Every drawing call does nothing, and ok() returning false is how a printout learns that it
// failed.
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

const PrintModule* loaded_print_module() {
    static std::string why_not;
    // The static is initialised once, even with concurrent callers; why_not is static so the
    // reason stays available for every later call.
    static const PrintModule* const module = open_print_module(why_not);
    // Said again on each call while the module is missing, not only the first.
    if (!module) std::cerr << "climora: printing is not available: " << why_not << '\n';
    return module;
}

std::unique_ptr<Printer> unavailable_printer() { return std::make_unique<UnavailablePrinter>(); }

std::unique_ptr<Printer> pdf_printer(const std::string& path, const std::string& document_name) {
    const PrintModule* module = loaded_print_module();
    if (!module) return unavailable_printer();
    return module->pdf_printer(path, document_name);
}

}  // namespace climora

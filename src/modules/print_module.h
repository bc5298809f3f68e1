#pragma once
// The print system is a module of its own (libclimora-print.so, which brings Qt's print support), loaded
// at the first printout: a run that prints nothing never loads it, and start-up does not wait for it.
// printers.h is the program's side; this is what the module hands it.
#include <memory>
#include <string>

#include "platform/printer.h"

class QWidget;

namespace climora {

struct PrintModule {
    // The standard print dialog (a CUPS printer or a PDF file) over owner; nothing when it is cancelled.
    std::unique_ptr<Printer> (*choose_printer)(QWidget* owner, const std::string& document_name);
    // A printer writing a PDF file.
    std::unique_ptr<Printer> (*pdf_printer)(const std::string& path, const std::string& document_name);
};

// The module's file name, found as program_module.h says.
inline constexpr const char* print_module_file = "libclimora-print.so";

}  // namespace climora

// The module's one exported symbol.
extern "C" const climora::PrintModule* climora_print_module();

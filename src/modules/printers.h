#pragma once
// The printers of the print module (print_module.h), loaded at the first printout. Without the module a
// printout fails as an unwritable printer does, and stderr says why.
#include <memory>
#include <string>

#include "platform/printer.h"
#include "modules/print_module.h"

namespace climora {

// The print module, loaded once; nullptr (said on stderr) when it cannot be loaded.
const PrintModule* loaded_print_module();

// What a printout gets when the print system cannot be loaded: it prints nothing and says it failed.
std::unique_ptr<Printer> unavailable_printer();

// A printer writing a PDF file, for printing without a window.
std::unique_ptr<Printer> pdf_printer(const std::string& path, const std::string& document_name);

}  // namespace climora

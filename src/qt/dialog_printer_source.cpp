/*
 * Lets the loaded print module choose a printer through owner_'s dialog; with no module loaded,
 * returns unavailable_printer().
 */
#include "qt/dialog_printer_source.h"

#include "modules/printers.h"

namespace climora {

std::unique_ptr<Printer> DialogPrinterSource::choose_printer(const std::string& document_name) {
    const PrintModule* module = loaded_print_module();
    if (!module) return unavailable_printer();
    return module->choose_printer(owner_, document_name);
}

}  // namespace climora

#pragma once
// Where a printout goes. The program asks the user with the standard print dialog (a printer or a PDF
// file, qt/dialog_printer_source.h); tests hand out a printer whose output they read afterwards.
#include <memory>
#include <string>

#include "platform/printer.h"

namespace climora {

class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    // A printer ready for a document, or nothing when the user cancelled.
    virtual std::unique_ptr<Printer> choose_printer(const std::string& document_name) = 0;
};

}  // namespace climora

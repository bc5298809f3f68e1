#pragma once
// The printers of the program: the standard print dialog (a CUPS printer or a PDF file) for the window,
// and a PDF file for printing without one. Both come from the print module, loaded at the first
// printout; without it a printout fails as an unwritable printer does, and stderr says why.
#include <memory>
#include <string>

#include "platform/printer_source.h"

class QWidget;

namespace climora {

// The standard print dialog, owned by the given window.
class DialogPrinterSource final : public PrinterSource {
public:
    explicit DialogPrinterSource(QWidget* owner) : owner_(owner) {}
    std::unique_ptr<Printer> choose_printer(const std::string& document_name) override;

private:
    QWidget* owner_;
};

// A printer writing a PDF file, for printing without a window.
std::unique_ptr<Printer> pdf_printer(const std::string& path, const std::string& document_name);

}  // namespace climora

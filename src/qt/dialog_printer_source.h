#pragma once
// The window's printers: the standard print dialog (a CUPS printer or a PDF file), from the print module
// (printers.h).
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

}  // namespace climora

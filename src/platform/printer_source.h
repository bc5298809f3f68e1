#pragma once
// Where a printout goes. The program asks the user with the standard print dialog (a printer or a PDF
// file); tests hand out a text printer whose lines they read afterwards.
#include <memory>
#include <string>

#include "platform/printer.h"

class QWidget;

namespace climora {

class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    // A printer ready for a document, or nothing when the user cancelled.
    virtual std::unique_ptr<Printer> choose_printer(const std::string& document_name) = 0;
};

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

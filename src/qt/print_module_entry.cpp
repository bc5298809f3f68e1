// The print module: the QPrinter behind the print dialog and behind PDF files, handed out as QtPrinters.
#include "modules/print_module.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "qt/qt_printer.h"

namespace climora {
namespace {

std::unique_ptr<QPrinter> new_qprinter(const std::string& document_name) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QString::fromStdString(document_name));
    // Quarter-inch margins leave room for 80 columns of 12-point Courier on Letter and A4 alike.
    printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    return printer;
}

std::unique_ptr<Printer> choose_printer(QWidget* owner, const std::string& document_name) {
    auto printer = new_qprinter(document_name);
    QPrintDialog dialog(printer.get(), owner);
    dialog.setWindowTitle(QStringLiteral("Print"));
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return std::make_unique<QtPrinter>(std::move(printer));
}

std::unique_ptr<Printer> pdf_printer(const std::string& path, const std::string& document_name) {
    auto printer = new_qprinter(document_name);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    return std::make_unique<QtPrinter>(std::move(printer));
}

const PrintModule module{choose_printer, pdf_printer};

}  // namespace
}  // namespace climora

extern "C" __attribute__((visibility("default"))) const climora::PrintModule* climora_print_module() {
    return &climora::module;
}

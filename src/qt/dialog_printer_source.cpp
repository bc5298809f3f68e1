#include "qt/dialog_printer_source.h"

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

}  // namespace

std::unique_ptr<Printer> DialogPrinterSource::choose_printer(const std::string& document_name) {
    auto printer = new_qprinter(document_name);
    QPrintDialog dialog(printer.get(), owner_);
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

}  // namespace climora

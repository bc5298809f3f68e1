/*
 * Draws the program's print calls onto a QPrinter through one QPainter begun in the constructor,
 * converting positions in twips to device dots by the printer's resolution. Text and graphics
 * share one position, and each call leaves it at its end. Pages start lazily: new_page only marks
 * a page pending, and ensure_painting starts it on the next call that draws. ok_ turns false when
 * the painter fails to begin, a new page fails or ending fails. After that, print writes no text
 * and no further page is started.
 */
#include "qt/qt_printer.h"

#include <QFontMetricsF>
#include <QPrinter>

namespace climora {
namespace {
constexpr double twips_per_inch = 1440.0;
QString to_qstring(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer)
    : owned_(std::move(printer)), printer_(*owned_), font_(QStringLiteral("Courier New")) {
    font_.setStyleHint(QFont::Monospace);
    font_.setPointSizeF(12);
    // Example: a 1200-dpi printer gives 1200 / 1440 ≈ 0.833 dots a twip.
    scale_ = printer_.resolution() / twips_per_inch;
    // A painter that fails to begin leaves ok_ false, so print draws no text.
    ok_ = painter_.begin(&printer_);
    if (ok_) painter_.setFont(font_);
}

QtPrinter::~QtPrinter() {
    // end_doc may already have ended the painter.
    if (painter_.isActive()) painter_.end();
}

void QtPrinter::ensure_painting() {
    if (page_pending_ && ok_) {
        // A failed newPage sets ok_ false, which stops any further pages and text.
        ok_ = printer_.newPage();
        page_pending_ = false;
    }
}

// Measuring against the printer gives heights at its resolution, and dividing by scale_ converts
// them back to twips.
double QtPrinter::line_height() const { return QFontMetricsF(font_, &printer_).height() / scale_; }

void QtPrinter::print(std::string_view text) {
    ensure_painting();
    if (!ok_ || text.empty()) return;
    const QString s = to_qstring(text);
    const QFontMetricsF fm(font_, &printer_);
    const QPointF at = to_device(x_, y_);
    painter_.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
    x_ += fm.horizontalAdvance(s) / scale_;
}

void QtPrinter::end_line() {
    ensure_painting();
    x_ = 0;
    y_ += line_height();
}

double QtPrinter::page_width() const { return printer_.pageRect(QPrinter::DevicePixel).width() / scale_; }
double QtPrinter::page_height() const { return printer_.pageRect(QPrinter::DevicePixel).height() / scale_; }

double QtPrinter::text_width(std::string_view text) const {
    return QFontMetricsF(font_, &printer_).horizontalAdvance(to_qstring(text)) / scale_;
}

void QtPrinter::set_pen(int width, LineStyle style) {
    // Example: width 2 at 0.833 dots a twip gives a pen 2 * 15 * 0.833 = 25 dots wide.
    QPen pen(Qt::black);
    // Printer line widths are screen pixels at 96 dots per inch: 15 twips each.
    pen.setWidthF(width * 15.0 * scale_);
    pen.setStyle(style == LineStyle::dashed ? Qt::DashLine : style == LineStyle::dotted ? Qt::DotLine : Qt::SolidLine);
    painter_.setPen(pen);
}

void QtPrinter::line(double x1, double y1, double x2, double y2) {
    ensure_painting();
    painter_.drawLine(to_device(x1, y1), to_device(x2, y2));
    x_ = x2, y_ = y2;
}

void QtPrinter::box(double x1, double y1, double x2, double y2, bool filled) {
    ensure_painting();
    const QRectF r = QRectF(to_device(x1, y1), to_device(x2, y2)).normalized();
    // A filled box takes the colour of the current pen.
    if (filled) painter_.fillRect(r, painter_.pen().color());
    else painter_.drawRect(r);
    x_ = x2, y_ = y2;
}

void QtPrinter::circle(double cx, double cy, double radius) {
    ensure_painting();
    // Twips are square, so one scale converts the radius on both axes.
    painter_.drawEllipse(to_device(cx, cy), radius * scale_, radius * scale_);
    x_ = cx, y_ = cy;
}

void QtPrinter::point(double x, double y) {
    ensure_painting();
    painter_.drawPoint(to_device(x, y));
    x_ = x, y_ = y;
}

void QtPrinter::new_page() {
    // The page is only started once something is printed on it, so ending the document right after a
    // new page leaves no blank page.
    page_pending_ = true;
    x_ = y_ = 0;
}

void QtPrinter::end_doc() {
    // A page still pending is dropped, so ending the document adds no blank page.
    page_pending_ = false;
    // ok_ ends false if ending fails or any earlier step failed.
    if (painter_.isActive()) ok_ = painter_.end() && ok_;
}

}  // namespace climora

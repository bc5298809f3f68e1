#pragma once
// The printer of the program: drives a QPrinter (a CUPS printer or a PDF file) through a QPainter in
// twips. The font is Courier New 12 points for everything printed.
#include <QFont>
#include <QPainter>
#include <memory>

#include "platform/printer.h"

class QPrinter;

namespace climora {

class QtPrinter final : public Printer {
public:
    // The QPrinter is set up by the caller (print dialog or output file); the printer owns it.
    explicit QtPrinter(std::unique_ptr<QPrinter> printer);
    ~QtPrinter() override;

    void print(std::string_view text) override;
    void end_line() override;
    double x() const override { return x_; }
    double y() const override { return y_; }
    void set_pos(double x, double y) override { x_ = x, y_ = y; }
    double page_width() const override;
    double page_height() const override;
    double text_width(std::string_view text) const override;

    void set_pen(int width, LineStyle style) override;
    void line(double x1, double y1, double x2, double y2) override;
    void box(double x1, double y1, double x2, double y2, bool filled) override;
    void circle(double cx, double cy, double radius) override;
    void point(double x, double y) override;

    void new_page() override;
    void end_doc() override;
    bool ok() const override { return ok_; }

private:
    QPointF to_device(double x, double y) const { return {x * scale_, y * scale_}; }
    double line_height() const;
    void ensure_painting();

    std::unique_ptr<QPrinter> owned_;
    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    double scale_ = 1;  // device dots per twip
    double x_ = 0, y_ = 0;
    bool page_pending_ = false;  // a new page was asked for and nothing printed on it yet
    bool ok_ = true;
};

}  // namespace climora

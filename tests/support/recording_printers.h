#pragma once
// A printer source for window tests: hands out printers that keep each document both as the text
// printer writes it and as recorded operations.
#include <memory>
#include <string>
#include <vector>

#include "platform/printer_source.h"
#include "platform/text_printer.h"
#include "tests/support/recording_printer.h"

namespace climora::test {

class RecordingPrinterSource final : public PrinterSource {
public:
    bool cancel = false;       // answer the print dialog with Cancel
    bool fail_output = false;  // the printer cannot take the document (a full spool, a lost PDF folder)
    std::vector<std::string> document_names;

    std::unique_ptr<Printer> choose_printer(const std::string& document_name) override {
        document_names.push_back(document_name);
        if (cancel) return nullptr;
        auto printer = std::make_unique<Forwarding>(*this);
        return printer;
    }
    // Each finished document, in order: its text, and every call that made it.
    std::vector<std::string> documents;
    std::vector<std::vector<Op>> drawings;

private:
    class Forwarding final : public Printer {
    public:
        explicit Forwarding(RecordingPrinterSource& owner) : owner_(owner) {}
        void print(std::string_view t) override {
            inner_.print(t);
            recorder_.print(t);
        }
        void end_line() override {
            inner_.end_line();
            recorder_.end_line();
        }
        double x() const override { return inner_.x(); }
        double y() const override { return inner_.y(); }
        void set_pos(double x, double y) override {
            inner_.set_pos(x, y);
            recorder_.set_pos(x, y);
        }
        double page_width() const override { return inner_.page_width(); }
        double page_height() const override { return inner_.page_height(); }
        double text_width(std::string_view t) const override { return inner_.text_width(t); }
        // Drawings leave no text: only the recorder sees them.
        void set_pen(int w, LineStyle s) override { recorder_.set_pen(w, s); }
        void line(double a, double b, double c, double d) override { recorder_.line(a, b, c, d); }
        void box(double a, double b, double c, double d, bool f) override { recorder_.box(a, b, c, d, f); }
        void circle(double a, double b, double r) override { recorder_.circle(a, b, r); }
        void point(double a, double b) override { recorder_.point(a, b); }
        void new_page() override {
            inner_.new_page();
            recorder_.new_page();
        }
        void end_doc() override {
            inner_.end_doc();
            recorder_.end_doc();
            owner_.documents.push_back(inner_.text());
            owner_.drawings.push_back(recorder_.ops);
        }
        bool ok() const override { return !owner_.fail_output; }

    private:
        RecordingPrinterSource& owner_;
        TextPrinter inner_;
        RecordingPrinter recorder_;
    };
};

}  // namespace climora::test

#pragma once
// Reads a text field by field, as the year file and the settings file are read: a field ends at a comma
// or a line end, spaces before a field are skipped, a field in double quotes runs to its closing quote and
// may hold commas, a number ends at a comma, a space or a line end.
#include <string>
#include <string_view>

#include "data/number_text.h"
#include "data/text_encoding.h"

namespace climora {

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // Reads a text field into out (texts that are not UTF-8 are converted, see to_utf8). False at the end of
    // the text or at a quote that never closes.
    bool text_field(std::string& out) {
        skip_blanks();
        if (at_end()) return false;
        if (text_[pos_] == '"') {
            const std::size_t close = text_.find('"', pos_ + 1);
            if (close == std::string_view::npos) return false;
            out = to_utf8(text_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            skip_to_delimiter();
        } else {
            const std::size_t start = pos_;
            while (!at_end() && !is_delimiter(text_[pos_])) ++pos_;
            std::string_view raw = text_.substr(start, pos_ - start);
            while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.remove_suffix(1);
            out = to_utf8(raw);
        }
        eat_delimiter();
        return true;
    }

    enum class Number { ok, missing, bad };

    // Reads a number field; missing at the end of the text, bad when the field is not a number.

    Number number_field(double& out) {
        skip_blanks();
        if (at_end()) return Number::missing;
        std::string_view token;
        if (text_[pos_] == '"') {
            const std::size_t close = text_.find('"', pos_ + 1);
            if (close == std::string_view::npos) return Number::bad;
            token = text_.substr(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
        } else {
            const std::size_t start = pos_;
            while (!at_end() && !is_delimiter(text_[pos_]) && text_[pos_] != ' ') ++pos_;
            token = text_.substr(start, pos_ - start);
        }
        skip_to_delimiter();
        eat_delimiter();
        return parse_number(token, out) ? Number::ok : Number::bad;
    }

private:
    static bool is_delimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }
    bool at_end() const { return pos_ >= text_.size(); }
    void skip_blanks() {
        while (!at_end() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    void skip_to_delimiter() {
        while (!at_end() && !is_delimiter(text_[pos_])) ++pos_;
    }
    // One comma, or one line end (CR LF, LF or CR).
    void eat_delimiter() {
        if (at_end()) return;
        if (text_[pos_] == ',' || text_[pos_] == '\n') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (!at_end() && text_[pos_] == '\n') ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace climora

#pragma once
// Reads a text field by field, as the year file and the settings file are read: a field ends at a comma
// or a line end, spaces before a field are skipped, a field in double quotes runs to its closing quote and
// may hold commas, a number ends at a comma, a space or a line end.
#include <string>
#include <string_view>

#include "data/number_text.h"
#include "data/text_encoding.h"

namespace climora {

// The text without the UTF-8 byte-order mark that Windows editors put at the start of a file.
inline std::string_view without_byte_order_mark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (text.substr(0, mark.size()) == mark) text.remove_prefix(mark.size());
    return text;
}

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(without_byte_order_mark(text)) {}

    // Where a quoted text may end: at a comma or line end (a field inside a line), or only at the line
    // end (the last field of a line, such as a note, which may hold a quote followed by a comma).
    enum class Ends { field, line };

    // Reads a text field into out (texts that are not UTF-8 are converted, see to_utf8, and
    // read_eight_bit() tells so). False at the end of the text or at a quote that never closes on its
    // line; exhausted() tells the two apart.
    bool text_field(std::string& out, Ends ends = Ends::field) {
        skip_blanks();
        if (at_end()) return false;
        if (text_[pos_] == '"') {
            std::string_view inside;
            if (!quoted(inside, ends)) return false;
            out = text_of(inside);
        } else {
            const std::size_t start = pos_;
            while (!at_end() && !is_delimiter(text_[pos_])) ++pos_;
            std::string_view raw = text_.substr(start, pos_ - start);
            while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.remove_suffix(1);
            out = text_of(raw);
        }
        eat_delimiter();
        return true;
    }

    enum class Number { ok, missing, bad };

    // Reads a number field; missing at the end of the text, bad when the field is not a number. Anything
    // but blanks between the number and the end of its field makes it bad: it would otherwise be lost.
    Number number_field(double& out) {
        skip_blanks();
        if (at_end()) return Number::missing;
        std::string_view token;
        if (text_[pos_] == '"') {
            if (!quoted(token, Ends::field)) return Number::bad;
        } else {
            const std::size_t start = pos_;
            while (!at_end() && !is_delimiter(text_[pos_]) && text_[pos_] != ' ' && text_[pos_] != '\t') ++pos_;
            token = text_.substr(start, pos_ - start);
            skip_blanks();
            if (!at_end() && !is_delimiter(text_[pos_])) return Number::bad;
        }
        eat_delimiter();
        return parse_number(token, out) ? Number::ok : Number::bad;
    }

    // Whether the last field read ended its line (or the text) rather than at a comma.
    bool line_ended() const { return line_ended_; }
    // Whether a text read so far was not UTF-8, and was read as the Windows Western set.
    bool read_eight_bit() const { return eight_bit_; }

    // True when nothing but blanks is left: a failed text_field then met the end of the text rather
    // than damage.
    bool exhausted() {
        skip_blanks();
        return at_end();
    }

private:
    std::string text_of(std::string_view bytes) {
        if (is_valid_utf8(bytes)) return std::string(bytes);
        eight_bit_ = true;
        return from_windows_western(bytes);
    }
    static bool is_delimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }
    static bool is_line_end(char c) { return c == '\r' || c == '\n'; }
    bool at_end() const { return pos_ >= text_.size(); }
    void skip_blanks() {
        while (!at_end() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }

    // The text of a quoted field, with pos_ on the opening quote. A quote inside the text ("say "hi"
    // there") does not end it: the closing quote is the one followed, after any blanks, by a comma, a
    // line end or the end of the text; for a field that ends its line, by the line end if any quote is.
    // Taking the first quote instead would silently drop the rest of the text. False, with pos_
    // unmoved, when no quote on the line closes the field.
    bool quoted(std::string_view& inside, Ends ends) {
        std::size_t at_comma = std::string_view::npos;
        for (std::size_t close = pos_ + 1; close < text_.size() && !is_line_end(text_[close]); ++close) {
            if (text_[close] != '"') continue;
            std::size_t after = close + 1;
            while (after < text_.size() && (text_[after] == ' ' || text_[after] == '\t')) ++after;
            if (after < text_.size() && text_[after] == ',') {
                if (ends == Ends::field) return close_at(close, after, inside);
                if (at_comma == std::string_view::npos) at_comma = close;
            } else if (after >= text_.size() || is_line_end(text_[after])) {
                return close_at(close, after, inside);
            }
        }
        // No quote ends the line: the field ends at the first comma it can, and the caller finds the
        // line has more fields than it should.
        if (at_comma == std::string_view::npos) return false;
        std::size_t after = at_comma + 1;
        while (text_[after] != ',') ++after;
        return close_at(at_comma, after, inside);
    }
    bool close_at(std::size_t close, std::size_t after, std::string_view& inside) {
        inside = text_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = after;
        return true;
    }

    // One comma, or one line end (CR LF, LF or CR).
    void eat_delimiter() {
        line_ended_ = at_end() || text_[pos_] != ',';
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
    bool line_ended_ = false;
    bool eight_bit_ = false;
};

}  // namespace climora

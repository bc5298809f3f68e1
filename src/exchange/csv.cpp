#include "exchange/csv.h"

namespace climora {
namespace {

class CsvScanner {
public:
    explicit CsvScanner(std::string_view text) : text_(text) {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    bool at_end() const { return pos_ >= text_.size(); }
    int line() const { return line_; }
    // The line of the field that failed: where a quote that never closes was opened.
    int error_line() const { return error_line_; }

    // Reads one record; an empty error text means success.
    std::string record(CsvFields& fields) {
        fields.clear();
        for (;;) {
            std::string field;
            error_line_ = line_;
            if (std::string error = next_field(field); !error.empty()) return error;
            fields.push_back(std::move(field));
            if (at_end()) return {};
            if (text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            eat_line_end();
            return {};
        }
    }

    // Skips line ends where a record would start, so blank lines give no record.
    void skip_blank_lines() {
        while (!at_end() && is_line_end(text_[pos_])) eat_line_end();
    }

private:
    static bool is_line_end(char c) { return c == '\r' || c == '\n'; }

    void eat_line_end() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    static bool is_blank(char c) { return c == ' ' || c == '\t'; }

    void skip_blanks() {
        while (!at_end() && is_blank(text_[pos_])) ++pos_;
    }

    // Blanks around a field are not part of it, as the year file reads its fields; a quoted field keeps
    // every character between its quotes.
    std::string next_field(std::string& out) {
        skip_blanks();
        if (at_end() || text_[pos_] != '"') {
            const std::size_t start = pos_;
            while (!at_end() && text_[pos_] != ',' && !is_line_end(text_[pos_])) ++pos_;
            std::size_t end = pos_;
            while (end > start && is_blank(text_[end - 1])) --end;
            out.assign(text_.substr(start, end - start));
            return {};
        }
        ++pos_;
        for (;;) {
            if (at_end()) return "a quoted field starts here and never closes";
            const char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    out += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            if (is_line_end(c)) {
                // A line end inside quotes belongs to the field; it is kept as LF whatever the file used.
                eat_line_end();
                out += '\n';
                continue;
            }
            out += c;
            ++pos_;
        }
        skip_blanks();
        if (!at_end() && text_[pos_] != ',' && !is_line_end(text_[pos_]))
        {
            error_line_ = line_;
            return "text follows a closing double quote; a quote inside a quoted field is written twice";
        }
        return {};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int error_line_ = 1;
};

bool needs_quotes(const std::string& field) {
    if (field.find_first_of(",\"\r\n") != std::string::npos) return true;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return !field.empty() && (blank(field.front()) || blank(field.back()));
}

}  // namespace

Result<std::vector<CsvRecord>> parse_csv(std::string_view text) {
    std::vector<CsvRecord> records;
    CsvScanner scanner(text);
    for (scanner.skip_blank_lines(); !scanner.at_end(); scanner.skip_blank_lines()) {
        CsvRecord record;
        record.line = scanner.line();
        if (std::string error = scanner.record(record.fields); !error.empty())
            return csv_fault(scanner.error_line(), error);
        records.push_back(std::move(record));
    }
    return records;
}

std::string csv_line(const CsvFields& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        if (!needs_quotes(fields[i])) {
            out += fields[i];
            continue;
        }
        out += '"';
        for (const char c : fields[i]) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
    return out;
}

}  // namespace climora

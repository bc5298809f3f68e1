#include "exchange/csv.h"

#include <optional>

namespace climora {
namespace {

// Where reading a record stopped: at its end, or at the end of a piece within it, where the record
// must be read again once more of the text has come.
enum class Scanned { record, needs_more };

// Reads records from text that may be only the start of the whole: before the last piece, reaching the
// end of the text within a record (or between a CR and the LF that may follow it) asks for more. A record
// that runs on past max_record_bytes is a fault at the byte where it does, wherever the pieces end.
class CsvScanner {
public:
    CsvScanner(std::string_view text, int line, bool final) : text_(text), line_(line), final_(final) {}

    std::size_t position() const { return pos_; }
    int line() const { return line_; }

    // Skips line ends where a record would start, so blank lines give no record. False at the end of the
    // text, or of the piece when a line end there may run on into the next.
    bool to_next_record() {
        while (pos_ < text_.size() && is_line_end(text_[pos_])) {
            if (!whole_line_end()) return false;
            eat_line_end();
        }
        return pos_ < text_.size();
    }

    Result<Scanned> record(CsvFields& fields) {
        fields.clear();
        record_line_ = line_;
        limit_ = pos_ + max_record_bytes;
        for (;;) {
            std::string field;
            const Result<Scanned> read = next_field(field);
            if (!read || *read == Scanned::needs_more) return read;
            fields.push_back(std::move(field));
            if (at_end()) return Scanned::record;
            if (text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (!whole_line_end()) return Scanned::needs_more;
            eat_line_end();
            return Scanned::record;
        }
    }

private:
    static bool is_line_end(char c) { return c == '\r' || c == '\n'; }
    static bool is_blank(char c) { return c == ' ' || c == '\t'; }
    bool at_end() const { return pos_ >= text_.size(); }

    // Whether the line end at pos_ is all there: a CR at the end of a piece may be the first half of CR LF.
    bool whole_line_end() const { return final_ || text_[pos_] != '\r' || pos_ + 1 < text_.size(); }

    void eat_line_end() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    // A record past the most it may hold; a quote that never closes makes one.
    bool too_long() const { return pos_ > limit_; }
    Failure too_long_fault(int quote_line) const {
        const std::string most = std::to_string(max_record_bytes / (1024 * 1024)) + " MiB";
        if (quote_line != 0) return csv_fault(quote_line, "a quoted field starts here and does not close within " + most);
        return csv_fault(record_line_, "the row runs on for more than " + most + ", more than any station's row");
    }

    // The end of the text within a field (quote_line: where its quote opened, 0 for none).
    Result<Scanned> end_within(int quote_line) const {
        if (too_long()) return too_long_fault(quote_line);
        if (!final_) return Scanned::needs_more;
        if (quote_line != 0) return csv_fault(quote_line, "a quoted field starts here and never closes");
        return Scanned::record;
    }

    // Blanks around a field are not part of it, as the year file reads its fields; a quoted field keeps
    // every character between its quotes.
    Result<Scanned> next_field(std::string& out) {
        while (!at_end() && is_blank(text_[pos_]) && !too_long()) ++pos_;
        if (at_end() || too_long()) return end_within(0);
        if (text_[pos_] != '"') {
            const std::size_t start = pos_;
            while (!at_end() && text_[pos_] != ',' && !is_line_end(text_[pos_]) && !too_long()) ++pos_;
            if (too_long() || (at_end() && !final_)) return end_within(0);
            std::size_t end = pos_;
            while (end > start && is_blank(text_[end - 1])) --end;
            out.assign(text_.substr(start, end - start));
            return Scanned::record;
        }
        const int quote_line = line_;
        ++pos_;
        for (;;) {
            if (at_end() || too_long()) return end_within(quote_line);
            const char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 == text_.size() && !final_) return end_within(quote_line);  // "" may be split
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    out += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            if (is_line_end(c)) {
                if (!whole_line_end()) return end_within(quote_line);
                // A line end inside quotes belongs to the field; it is kept as LF whatever the file used.
                eat_line_end();
                out += '\n';
                continue;
            }
            out += c;
            ++pos_;
        }
        while (!at_end() && is_blank(text_[pos_]) && !too_long()) ++pos_;
        if (too_long() || (at_end() && !final_)) return end_within(0);
        if (!at_end() && text_[pos_] != ',' && !is_line_end(text_[pos_]))
            return csv_fault(line_, "text follows a closing double quote; a quote inside a quoted field is written twice");
        return Scanned::record;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t limit_ = 0;  // the last byte the record being read may reach
    int line_ = 1;
    int record_line_ = 1;
    bool final_ = true;
};

// Records read from the pieces of a text as they come: what has not made a whole record yet waits for
// the next piece.
class CsvStream {
public:
    explicit CsvStream(const std::function<Status(const CsvRecord&)>& take) : take_(take) {}

    // Takes the next piece; false once the reading has stopped (a fault, or take said so). A record that
    // runs on over many small pieces is read again only when what waits has doubled, so a long one costs
    // a few readings, not one a piece.
    bool add(std::string_view piece) {
        pending_.append(piece);
        if (pending_.size() < read_again_at_) return true;
        return scan(false);
    }

    // The end of the text: the last record, and the reading's outcome.
    Status finish() {
        if (!failure_) scan(true);
        if (failure_) return *failure_;
        return Done{};
    }

private:
    bool scan(bool final) {
        // The byte order mark that Windows editors put first; the piece may hold only its start.
        constexpr std::string_view mark = "\xEF\xBB\xBF";
        if (!past_mark_) {
            if (pending_.size() < mark.size() && !final && mark.substr(0, pending_.size()) == pending_) return true;
            if (std::string_view(pending_).substr(0, mark.size()) == mark) pending_.erase(0, mark.size());
            past_mark_ = true;
        }
        read_again_at_ = 0;
        CsvScanner scanner(pending_, line_, final);
        std::size_t used = 0;  // up to where the text has given whole records or blank lines
        int used_line = line_;
        for (;;) {
            const bool more = scanner.to_next_record();
            used = scanner.position(), used_line = scanner.line();
            if (!more) break;
            record_.line = scanner.line();
            const Result<Scanned> read = scanner.record(record_.fields);
            if (!read) return stop(read.failure());
            if (*read == Scanned::needs_more) {
                read_again_at_ = 2 * (pending_.size() - used);
                break;
            }
            if (Status taken = take_(record_); !taken) return stop(taken.failure());
        }
        pending_.erase(0, used);
        line_ = used_line;
        return true;
    }

    bool stop(Failure failure) {
        failure_ = std::move(failure);
        return false;
    }

    const std::function<Status(const CsvRecord&)>& take_;
    std::string pending_;
    int line_ = 1;
    std::size_t read_again_at_ = 0;
    bool past_mark_ = false;
    CsvRecord record_;
    std::optional<Failure> failure_;
};

bool needs_quotes(const std::string& field) {
    if (field.find_first_of(",\"\r\n") != std::string::npos) return true;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return !field.empty() && (blank(field.front()) || blank(field.back()));
}

}  // namespace

Status read_csv(const TextPieces& pieces, const std::function<Status(const CsvRecord&)>& take) {
    CsvStream stream(take);
    const Status read = pieces([&](std::string_view piece) { return stream.add(piece); });
    if (!read) return read;
    return stream.finish();
}

Result<std::vector<CsvRecord>> parse_csv(std::string_view text) {
    std::vector<CsvRecord> records;
    const Status read = read_csv(one_piece(text), [&](const CsvRecord& record) {
        records.push_back(record);
        return Status(Done{});
    });
    if (!read) return read.failure();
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

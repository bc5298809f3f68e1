#pragma once
// Comma-separated records as station loggers and spreadsheets write them: fields separated by commas,
// records by line ends, a field in double quotes may hold commas, line ends and doubled quotes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/result.h"
#include "exchange/text_pieces.h"

namespace climora {

using CsvFields = std::vector<std::string>;

struct CsvRecord {
    int line = 0;  // the line the record starts on, counted from 1, for messages
    CsvFields fields;
};

// The line of an error that lies in no one line (an empty file, a year that no row has).
inline constexpr int no_line = 0;

// A fault of the text: its reason, and the line at fault, counted from 1 (no_line for none).
inline Failure csv_fault(int line, std::string reason) { return Failure{std::move(reason), 0, line}; }

// The most a record may hold: far more than any station's row, and what a quote that never closes may
// make one record of before that is called a fault, instead of the rest of the file being held.
inline constexpr std::size_t max_record_bytes = 1024 * 1024;

// Reads the records of a text given in pieces, handing each to `take` as soon as it is complete, so only
// the record being read is held (a record may run on from one piece into the next). Accepts CR LF, LF or
// CR line ends and a UTF-8 byte order mark at the start; blank lines hold no record and are skipped.
// Blanks (spaces and tabs) around a field are not part of it, as in the year file; a field in quotes
// keeps all it holds. A quote that never closes, text between a closing quote and the next comma, or a
// record longer than max_record_bytes is a fault with its line, since guessing there would shift fields.
// A failure of take stops the reading and is its outcome, as is a failure of the pieces.
Status read_csv(const TextPieces& pieces, const std::function<Status(const CsvRecord&)>& take);

// The records of a whole text, by the same rules.
Result<std::vector<CsvRecord>> parse_csv(std::string_view text);

// One record as written: a field holding a comma, a quote or a line end, or starting or ending with a
// blank (a space or a tab), goes in double quotes with its quotes doubled; the record ends in CR LF.
std::string csv_line(const CsvFields& fields);

}  // namespace climora

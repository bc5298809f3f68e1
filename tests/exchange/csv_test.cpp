// Reading and writing comma-separated records.
#include "exchange/csv.h"

#include <gtest/gtest.h>

#include "tests/support/text_in_pieces.h"

namespace climora {
namespace {

// Keeps only the fields of each parsed record so a case can compare against plain lists of fields.
// On a parse failure it records the failure with its line and returns an empty list, which fails
// the comparison unless a case expects no records.
std::vector<CsvFields> fields_of(std::string_view text) {
    const Result<std::vector<CsvRecord>> parsed = parse_csv(text);
    if (!parsed) {
        ADD_FAILURE() << "line " << parsed.failure().line << ": " << parsed.reason();
        return {};
    }
    std::vector<CsvFields> out;
    for (const CsvRecord& record : *parsed) out.push_back(record.fields);
    return out;
}

TEST(Csv, ReadsRecords) {
    struct Case {
        const char* rule;
        std::string_view text;
        std::vector<CsvFields> records;
    };
    // Each case carries its rule, and the rule is streamed into the failure message, so a mismatch
    // names the behaviour that broke.
    const Case cases[] = {
        {"plain fields, CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"LF and a last line without an end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"empty fields keep their places", ",x,\r\n", {{"", "x", ""}}},
        {"quoted comma", "1,\"rain, then sun\"\r\n", {{"1", "rain, then sun"}}},
        {"doubled quote", "\"say \"\"hi\"\"\"\r\n", {{"say \"hi\""}}},
        {"line end inside quotes", "\"two\r\nlines\",x\r\ny,z\r\n", {{"two\nlines", "x"}, {"y", "z"}}},
        {"blank lines skipped", "\r\na\r\n\r\n\nb\r\n", {{"a"}, {"b"}}},
        {"byte order mark dropped", "\xEF\xBB\xBF" "date,high\r\n", {{"date", "high"}}},
        {"blanks around a field are not part of it", " a ,\tb\t\r\n", {{"a", "b"}}},
        {"blanks inside quotes are", " \" a \" ,\"\tb\"\r\n", {{" a ", "\tb"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(fields_of(c.text), c.records) << c.rule;
}

TEST(Csv, RecordsKnowTheirLines) {
    const Result<std::vector<CsvRecord>> parsed = parse_csv("h\r\n\"a\r\nb\"\r\n\r\nc\r\n");
    ASSERT_TRUE(parsed) << parsed.reason();
    const std::vector<CsvRecord>& records = *parsed;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].line, 2);
    EXPECT_EQ(records[2].line, 5);
}

TEST(Csv, DamagedQuotingIsAnErrorAtItsLine) {
    struct Case {
        const char* rule;
        std::string_view text;
        int line;
    };
    const Case cases[] = {
        {"quote never closes", "a\r\nb\r\n\"open,\r\nmore\r\n", 3},
        {"text after a closing quote", "a\r\n\"x\"y,z\r\n", 2},
    };
    for (const Case& c : cases) {
        const Result<std::vector<CsvRecord>> parsed = parse_csv(c.text);
        ASSERT_FALSE(parsed) << c.rule;
        EXPECT_EQ(parsed.failure().line, c.line) << c.rule << ": " << parsed.reason();
    }
}

// The records of a text handed over in pieces of `size` bytes, or the failure.
Result<std::vector<CsvRecord>> parsed_in_pieces(std::string_view text, std::size_t size) {
    // read_csv pulls the text from the piece source and passes each record to the callback, which
    // copies it and answers with a Done status.
    std::vector<CsvRecord> records;
    const Status read = read_csv(test::in_pieces(std::string(text), size), [&](const CsvRecord& record) {
        records.push_back(record);
        return Status(Done{});
    });
    // A failed read returns only its failure, so a partial list of records never reaches a
    // comparison.
    if (!read) return read.failure();
    return records;
}

// A record, a quoted field, a CR LF, a doubled quote or the byte order mark split between two pieces
// reads as when the text is whole: the same records on the same lines, the same fault on the same line.
TEST(Csv, ATextInPiecesReadsAsTheWholeText) {
    // The first text mixes the mark, a blank line, a quoted field with doubled quotes and a CR LF
    // inside, blanks outside a closing quote, a stray CR, LF-only lines and a last line without an
    // end. The second ends in a lone CR, the third is only part of the mark, and the last two are
    // the damaged cases above.
    const std::string_view texts[] = {
        "\xEF\xBB\xBF" "date,high\r\n\r\n2013-01-01,\"rain, \"\"then\"\"\r\nsun\" , x\r\n\r2013-01-02,5\n\nlast",
        "a,\"b\"\r\n\"c\"\r",
        "\xEF\xBB",
        "a\r\n\"x\"y,z\r\n",
        "a\r\nb\r\n\"open,\r\nmore\r\n",
    };
    for (const std::string_view text : texts) {
        const Result<std::vector<CsvRecord>> whole = parse_csv(text);
        // Sizes 1 and 2 put a boundary inside every two-byte sequence, such as CR LF or a doubled
        // quote, and inside the three-byte mark. Sizes 3 and 7 shift the boundaries to other
        // offsets.
        for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
            const Result<std::vector<CsvRecord>> pieces = parsed_in_pieces(text, size);
            // Success must agree before contents are compared. A failure is then matched on both
            // its line and its reason.
            ASSERT_EQ(pieces.ok(), whole.ok()) << text << " in pieces of " << size;
            if (!whole) {
                EXPECT_EQ(pieces.failure().line, whole.failure().line) << text << " in pieces of " << size;
                EXPECT_EQ(pieces.reason(), whole.reason()) << text << " in pieces of " << size;
                continue;
            }
            ASSERT_EQ(pieces->size(), whole->size()) << text << " in pieces of " << size;
            for (std::size_t i = 0; i < whole->size(); ++i) {
                EXPECT_EQ((*pieces)[i].line, (*whole)[i].line) << text << " record " << i << " in pieces of " << size;
                EXPECT_EQ((*pieces)[i].fields, (*whole)[i].fields) << text << " record " << i << " in pieces of " << size;
            }
        }
    }
    // The first two bytes of the mark, with nothing after them, are kept as the text of a field
    // and are not dropped as a mark cut short.
    EXPECT_EQ(fields_of("\xEF\xBB"), (std::vector<CsvFields>{{"\xEF\xBB"}})) << "the start of a mark is text";
}

// A quote that never closes would make the rest of a file one record: past the most a record holds it is
// a fault where the quote opened, however the file comes.
TEST(Csv, ARecordRunsOnNoFurtherThanTheMost) {
    const std::string long_quote = "h\r\n1,\"" + std::string(max_record_bytes + 10, 'x') + "\r\n2,3\r\n";
    const std::string long_line = "h\r\n1,2\r\n" + std::string(max_record_bytes + 10, 'x') + "\r\n";
    // In 65536-byte pieces the overrun builds up across many pieces, and the second size hands
    // over the whole text at once. The fault and its line must be the same either way.
    for (const std::size_t size : {std::size_t{65536}, long_quote.size()}) {
        Result<std::vector<CsvRecord>> read = parsed_in_pieces(long_quote, size);
        ASSERT_FALSE(read) << size;
        EXPECT_EQ(read.failure().line, 2) << size;
        EXPECT_EQ(read.reason(), "a quoted field starts here and does not close within 1 MiB") << size;
        read = parsed_in_pieces(long_line, size);
        ASSERT_FALSE(read) << size;
        EXPECT_EQ(read.failure().line, 3) << size;
        EXPECT_EQ(read.reason(), "the row runs on for more than 1 MiB, more than any station's row") << size;
    }
}

// The fields need quoting to survive a round trip: a comma, quotes, a line end, and blanks or tabs
// at either edge. Reading drops blanks outside quotes, so csv_line has to quote padded fields.
TEST(Csv, WritesWhatItReadsBack) {
    const std::vector<CsvFields> records{
        {"2012-01-01", "5.0", "", "0", "sun"},
        {"x", "rain, then sun", "say \"hi\"", "two\nlines", " padded "},
        {"\ttab first", "tab last\t", "inner\ttab", "", "-"},
    };
    std::string text;
    for (const CsvFields& record : records) text += csv_line(record);
    // The first line checks that plain fields are written bare, that an empty field is nothing
    // between two commas, and that the line ends in CR LF.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "2012-01-01,5.0,,0,sun\r\n") << "plain fields go unquoted";
    // A field holding quotes is written inside quotes, with each inner quote doubled.
    EXPECT_NE(text.find(",\"say \"\"hi\"\"\","), std::string::npos);
    // Reading the written text back must give exactly the records that were written.
    EXPECT_EQ(fields_of(text), records);
}

}  // namespace
}  // namespace climora

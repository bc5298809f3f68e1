// Reading and writing comma-separated records.
#include "exchange/csv.h"

#include <gtest/gtest.h>

namespace climora {
namespace {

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

TEST(Csv, WritesWhatItReadsBack) {
    const std::vector<CsvFields> records{
        {"2012-01-01", "5.0", "", "0", "sun"},
        {"x", "rain, then sun", "say \"hi\"", "two\nlines", " padded "},
        {"\ttab first", "tab last\t", "inner\ttab", "", "-"},
    };
    std::string text;
    for (const CsvFields& record : records) text += csv_line(record);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "2012-01-01,5.0,,0,sun\r\n") << "plain fields go unquoted";
    EXPECT_NE(text.find(",\"say \"\"hi\"\"\","), std::string::npos);
    EXPECT_EQ(fields_of(text), records);
}

}  // namespace
}  // namespace climora

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/text_printer.h"
#include "tests/support/recording_printer.h"

namespace climora {
namespace {

TEST(TextPrinter, PagesAreSeparatedByAFormFeedLineAndNoBlankPageEnds) {
    TextPrinter printer;
    print_lines(printer, {"first", "", "second page follows", std::string(page_break), "page two", std::string(page_break)});
    printer.end_doc();
    EXPECT_EQ(printer.text(), "first\n\nsecond page follows\n\f\npage two\n");
}

TEST(PrintLines, EachLineIsPrintedAndEndedAndAPageBreakStartsANewPage) {
    test::RecordingPrinter printer;
    print_lines(printer, {"ab", "", std::string(page_break), "c"});
    EXPECT_EQ(test::to_strings(printer.ops), (std::vector<std::string>{
                                                 "text \"ab\" 0,0",
                                                 "end_line",
                                                 "text \"\" 0,272",
                                                 "end_line",
                                                 "new_page",
                                                 "text \"c\" 0,0",
                                                 "end_line",
                                             }));
}

TEST(Clock, IsoDatesAndOverride) {
    EXPECT_EQ(parse_iso_date("2012-02-29"), (Date{2, 29, 2012}));
    EXPECT_FALSE(parse_iso_date("2013-02-29"));
    EXPECT_FALSE(parse_iso_date("2013-13-01"));
    EXPECT_FALSE(parse_iso_date("13-01-2013"));
    setenv("CLIMORA_TODAY", "1998-08-17", 1);
    EXPECT_EQ(today(), (Date{8, 17, 1998}));
    unsetenv("CLIMORA_TODAY");
}

}  // namespace
}  // namespace climora

/*
 * Checks the plain-text printer's page breaks, how print_lines turns lines and page breaks into
 * printer calls, and how the CLIMORA_TODAY variable overrides today's date.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/text_printer.h"
#include "tests/support/recording_printer.h"

namespace climora {
namespace {

TEST(TextPrinter, PagesAreSeparatedByAFormFeedLineAndNoBlankPageEnds) {
    TextPrinter printer;
    // The middle page_break becomes a line holding only a form feed; the last one adds nothing, so
    // the text does not end on an empty page.
    print_lines(printer, {"first", "", "second page follows", std::string(page_break), "page two", std::string(page_break)});
    printer.end_doc();
    EXPECT_EQ(printer.text(), "first\n\nsecond page follows\n\f\npage two\n");
}

TEST(PrintLines, EachLineIsPrintedAndEndedAndAPageBreakStartsANewPage) {
    test::RecordingPrinter printer;
    print_lines(printer, {"ab", "", std::string(page_break), "c"});
    // Every line, the empty one too, gets a text call followed by end_line; after new_page the
    // next text starts again at 0,0.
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

TEST(Clock, TodayIsOverriddenByAValidIsoDateOnly) {
    setenv("CLIMORA_TODAY", "1998-08-17", 1);
    EXPECT_EQ(today(), (Date{8, 17, 1998}));
    // The same years as every other ISO date the program reads.
    setenv("CLIMORA_TODAY", "10000-01-01", 1);
    EXPECT_EQ(today(), (Date{1, 1, 10000}));
    unsetenv("CLIMORA_TODAY");
    // The system date is read once with the variable unset; each refused value must give back that
    // date, 2013-02-29 being refused because 2013 is no leap year.
    const Date system_date = today();
    for (const char* wrong : {"2013-02-29", "13-01-2013", "yesterday"}) {
        setenv("CLIMORA_TODAY", wrong, 1);
        EXPECT_EQ(today(), system_date) << wrong << ": the system's date stands";
    }
    // Unsetting again keeps the override from reaching later tests in the same process.
    unsetenv("CLIMORA_TODAY");
}

}  // namespace
}  // namespace climora

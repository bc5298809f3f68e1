// What a screen reader hears of each screen, read from a session driven as the window drives it: the
// texts, the tables with their headers and cells, the plots' sentences and the names of the edit box.
#include "session/screen_reading.h"

#include <gtest/gtest.h>

#include <memory>

#include "session/session.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/recording_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_program_windows.h"
#include "tests/support/temp_folder.h"

namespace climora {
namespace {

// The folder of the fixture year files, given when the tests are built.
const std::string data_dir = CLIMORA_TEST_DATA;

// Each test drives one session as the window would and reads the screen through read_screen; the
// scripted dialogs, printers and windows answer whatever the session asks.
class ScreenReadingTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::ScriptedDialogs dialogs;
    test::RecordingPrinterSource printers;
    test::ScriptedProgramWindows windows;
    std::unique_ptr<Session> session;

    // Seattle's 2013 open, on 15 March 2013 unless another day is given.
    void start(Date today = {3, 15, 2013}) {
        // The settings file goes in the temporary folder; the help file and the recovery folder
        // are left empty.
        AppFolders folders{folder.path().string(), folder.file("climor35.ini"), "", ""};
        // Replacing the pointer lets a test start afresh, as the summary table cases do for each
        // view.
        session = std::make_unique<Session>(folders, today, SessionDevices{dialogs, printers, windows});
        (void)session->start(10, data_dir + "/seattle-2013.ftw");
    }
    // Seattle's 2012 as the compare year, through the Compare button of the screen that is up.
    void load_compare_year() {
        // The path the compare dialog is scripted to choose.
        dialogs.paths = {data_dir + "/seattle-2012.ftw"};
        // The table screen and the plot screens each have their own Compare call, picked by the
        // screen that is up.
        if (session->shell().screen_mode == ScreenMode::summary_table) (void)session->change_table_compare();
        else (void)session->change_plot_compare();
        ASSERT_TRUE(session->compare().has_compare);
    }
    ScreenReading reading() const { return read_screen(*session); }
    // The one table of the screen with this name.
    const ReadTable& table(const ScreenReading& r, const std::string& name) const {
        for (const ReadItem& item : r.items)
            if (item.role == ReadRole::table && item.name == name) return item.table;
        // Throwing makes a missing table fail the test instead of handing back an empty one.
        throw std::logic_error("no table " + name);
    }
    // The first item whose description matches, whatever its role.
    const ReadItem& described(const ScreenReading& r, const std::string& description) const {
        for (const ReadItem& item : r.items)
            if (item.description == description) return item;
        throw std::logic_error("no item described as " + description);
    }
};

TEST_F(ScreenReadingTest, EditScreenReadsItsTitleCalendarAndRowsAsTheyStand) {
    start();
    (void)session->command(Command::edit);
    const ScreenReading r = reading();
    EXPECT_EQ(r.name, "Edit weather");
    // At least the heading, the file name and the two tables read below.
    ASSERT_GE(r.items.size(), 4u);
    EXPECT_EQ(r.items[0].role, ReadRole::heading);
    EXPECT_EQ(r.items[0].name, "EDIT WEATHER");
    EXPECT_EQ(r.items[1].name, "seattle-2013");

    // March 2013 begins on a Friday and needs six week rows; the 15th is the current day and today.
    const ReadTable& calendar = table(r, "Calendar, March 2013");
    ASSERT_EQ(calendar.column_headers.size(), 7u);
    EXPECT_EQ(calendar.column_headers[0], "Sunday");
    ASSERT_EQ(calendar.rows.size(), 6u);
    // The first row's Thursday comes before the 1st and reads as an empty cell, with no text and
    // no description.
    EXPECT_EQ(calendar.rows[0][4], ReadCell{});
    EXPECT_EQ(calendar.rows[0][5].text, "1");
    // Third week row, Friday column; the day the box is on is also the session's today.
    EXPECT_EQ(calendar.rows[2][5], (ReadCell{"15", "current day, today, has data"}));
    // The 31st is a Sunday and stands alone in the sixth row.
    EXPECT_EQ(calendar.rows[5][0], (ReadCell{"31", "has data"}));

    // The nineteen rows end at the current day; each cell as the screen writes it, the dates heading
    // their rows.
    const ReadTable& rows = table(r, "Days Feb 25, 2013 to Mar 15, 2013");
    EXPECT_EQ(rows.column_headers, (std::vector<std::string>{"Date", "High", "Low", "Precip", "Note"}));
    ASSERT_EQ(rows.rows.size(), 19u);
    EXPECT_TRUE(rows.first_column_heads_rows);
    // Because the first column heads its rows, no separate row headers are given.
    EXPECT_TRUE(rows.row_headers.empty()) << "no date said twice";
    // The High cell carries "being edited" because the box opens on the current day's high.
    const std::vector<ReadCell> last{{"Mar 15, 2013", ""}, {"14.4", "being edited"}, {"8.9", ""}, {"0.00", ""},
                                     {"rain", ""}};
    EXPECT_EQ(rows.rows.back(), last);
    // Row 17 is March 14, its precipitation written with two decimals as on the screen.
    EXPECT_EQ(rows.rows[17][3].text, "2.80");
    // The box is named by its field and the spoken form of its day.
    EXPECT_EQ(edit_box_name(*session), "High, Friday, March 15, 2013");
}

TEST_F(ScreenReadingTest, EditScreenFollowsTypingMovesAndTheQualityCheck) {
    start();
    (void)session->command(Command::edit);
    (void)session->type_in_edit_box("61");
    // 61 is typed but not yet stored, yet the table already reads it.
    EXPECT_EQ(table(reading(), "Days Feb 25, 2013 to Mar 15, 2013").rows.back()[1].text, "61")
        << "the cell under the box reads what the box shows";

    (void)session->edit_key(EditKey::tab);
    // Tab stores 61 and moves the box to the same day's Low.
    EXPECT_EQ(edit_box_name(*session), "Low, Friday, March 15, 2013");
    const ScreenReading r = reading();
    const ReadTable& rows = table(r, "Days Feb 25, 2013 to Mar 15, 2013");
    // 61 stands far above both neighbours: the check doubts it and says so under the rows.
    EXPECT_EQ(rows.rows.back()[1], (ReadCell{"61", "doubtful"}));
    EXPECT_EQ(rows.rows.back()[2].description, "being edited");
    // The finding read under the rows and the box's description are the same text.
    EXPECT_EQ(described(r, "Finding of the quality check").name, edit_box_description(*session));
    EXPECT_FALSE(edit_box_description(*session).empty());

    (void)session->edit_key(EditKey::up);
    // Up moves one day back and keeps the field.
    EXPECT_EQ(edit_box_name(*session), "Low, Thursday, March 14, 2013");
    // The 14th, Thursday in the third row, is now the current day; "today" stays with the 15th.
    EXPECT_EQ(table(reading(), "Calendar, March 2013").rows[2][4].description, "current day, has data");
}

TEST_F(ScreenReadingTest, SummaryTableReadsEachFigureUnderItsHeaders) {
    // One view of the table: the current year alone, the compare year side by side with it, or
    // their differences.
    struct Case {
        const char* view;
        bool compare, differences;
        std::vector<std::string> january;  // the cells of January's row
        std::string first_header;
    };
    // Side by side, each figure's current column is followed by its compare column; the
    // differences are current minus compare with a sign, so 12 - 13 = -1 and 38.40 - 27.70 =
    // +10.70.
    const Case cases[] = {
        {"alone", false, false, {"12", "3", "-4", "38.40", "105.7"}, "Temperature High"},
        {"side by side", true, false, {"12", "13", "3", "4", "-4", "-3", "38.40", "27.70", "105.7", "173.3"},
         "Temperature High, current"},
        {"differences", true, true, {"-1", "-1", "-1", "+10.70", "-67.6"}, "Temperature High, current minus compare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        // A fresh session for each case, so no compare year or view carries over.
        start();
        (void)session->command(Command::summary_table);
        if (c.compare) load_compare_year();
        if (c.differences) (void)session->choose_table_view(true);
        const ScreenReading r = reading();
        EXPECT_EQ(r.name, "Monthly summary table");
        // Item 0 is the heading, item 1 the current file.
        EXPECT_EQ(r.items[1].name, "Current File: seattle-2013");
        const ReadTable& t = table(r, "Monthly summary");
        EXPECT_EQ(t.column_headers.size(), c.january.size());
        EXPECT_EQ(t.column_headers[0], c.first_header);
        // Twelve months and the Overall row.
        ASSERT_EQ(t.row_headers.size(), 13u);
        EXPECT_EQ(t.row_headers[0], "January");
        EXPECT_EQ(t.row_headers[12], "Overall");
        std::vector<std::string> january;
        for (const ReadCell& cell : t.rows[0]) january.push_back(cell.text);
        EXPECT_EQ(january, c.january);
    }
}

TEST_F(ScreenReadingTest, WeatherPlotsSayWhatThePictureShowsAndReadTheCursor) {
    start();
    (void)session->command(Command::weather_plots);
    ScreenReading r = reading();
    EXPECT_EQ(r.name, "Weather plots");
    EXPECT_EQ(r.items[0].name, "WEATHER PLOTS");
    const std::string picture = described(r, "What the plots show").name;
    // With the month display period, the plots end at the current day: February 13 to March 15.
    EXPECT_EQ(picture.rfind("Weather plots of Feb 13, 2013 to Mar 15, 2013: highs from ", 0), 0u) << picture;
    EXPECT_NE(picture.find("days with precipitation"), std::string::npos) << picture;
    EXPECT_EQ(described(r, "Scales").name.rfind("Temperature scale from ", 0), 0u);
    // The readout names the day under the cursor, which starts on the current day.
    EXPECT_EQ(described(r, readout_description).name, "Mar 15, 2013: high 14.4, low 8.9, precipitation 0.00");
    EXPECT_EQ(readout_sentence(*session), described(r, readout_description).name);
    EXPECT_EQ(table(r, "Period figures").rows.size(), 7u);

    // A step of the cursor changes the readout only; one past the period's start moves the period.
    (void)session->move_plot_cursor(session->cursor_bar().value - 1);
    // One step back reads March 14, while the sentence about the picture stays the same.
    EXPECT_EQ(readout_sentence(*session), "Mar 14, 2013: high 11.7, low 9.4, precipitation 2.80");
    EXPECT_EQ(described(reading(), "What the plots show").name, picture);
    (void)session->move_plot_cursor(session->cursor_bar().minimum);
    const std::string moved = described(reading(), "What the plots show").name;
    // Moved to the bar's minimum, the period shifts back to end on February 13, the day the former
    // period began.
    EXPECT_EQ(moved.rfind("Weather plots of Jan 14, 2013 to Feb 13, 2013: ", 0), 0u) << moved;

    // Loaded through the plot screen's Compare button.
    load_compare_year();
    r = reading();
    // The compare file's name follows the heading and the current file.
    EXPECT_EQ(r.items[2].name, "Compare year: seattle-2012");
    EXPECT_NE(described(r, "What the plots show").name.find(". Compare year seattle-2012: highs from "), std::string::npos);
    EXPECT_NE(readout_sentence(*session).find("; compare year: high "), std::string::npos);
    // The period figures gain one column for each year.
    EXPECT_EQ(table(r, "Period figures").column_headers, (std::vector<std::string>{"Current year", "Compare year"}));
}

TEST_F(ScreenReadingTest, SummaryPlotsReadTheMonthUnderTheCursor) {
    // Today falls in June, so the cursor of the summary plots starts on June.
    start({6, 15, 2013});
    (void)session->command(Command::summary_plots);
    const ScreenReading r = reading();
    EXPECT_EQ(r.name, "Monthly summary plots");
    EXPECT_EQ(described(r, "What the plots show").name.rfind("Monthly summary plots of 2013: highest high ", 0), 0u);
    const std::string june = readout_sentence(*session);
    EXPECT_EQ(june.rfind("June: highs: highest ", 0), 0u) << june;
    EXPECT_NE(june.find("; precipitation: wettest day "), std::string::npos) << june;
    // The last row of the year figures is the precipitation total.
    EXPECT_EQ(table(r, "Year figures").row_headers.back(), "Precipitation Total");
    (void)session->move_plot_cursor(1);
    // Cursor value 1 is January.
    EXPECT_EQ(readout_sentence(*session).rfind("January: highs: highest 12, ", 0), 0u) << readout_sentence(*session);
}

TEST_F(ScreenReadingTest, StartAndNewFileScreensSayWhatIsOpenAndWhatToDo) {
    start();
    ScreenReading r = reading();
    EXPECT_EQ(r.name, "Start screen");
    // The start screen reads as one item, a sentence that begins with the open year file and its
    // year.
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_EQ(r.items[0].name.rfind("Year file seattle-2013, 2013.", 0), 0u) << r.items[0].name;

    // A No is scripted for the question the New command asks here.
    dialogs.answers = {Answer::no};
    (void)session->command(Command::new_file);
    (void)session->step_new_file_year(1999);
    // Stepped to 1999, the screen reads only its heading.
    r = reading();
    // The year is the screen's label and bar, not said again here.
    EXPECT_EQ(r.items, (std::vector<ReadItem>{{ReadRole::heading, "NEW WEATHER FILE YEAR", {}, {}}}));
    EXPECT_EQ(readout_sentence(*session), "") << "no readout off the plot screens";

    // The new year has no data: its temperatures are dashes on the screen, which a reader hears as missing.
    (void)session->accept_new_file_year();
    (void)session->command(Command::summary_table);
    // Each missing temperature reads as "---" described as missing; the last two columns read
    // zeros with no description.
    const std::vector<ReadCell> january{{"---", "missing"}, {"---", "missing"}, {"---", "missing"}, {"0.00", ""},
                                        {"0.0", ""}};
    EXPECT_EQ(table(reading(), "Monthly summary").rows[0], january);
}

TEST(SpokenDate, NamesTheWeekdayAndTheMonthInFull) {
    // 2000 is a leap year, so February 29 exists; 1800 checks a date well before the fixture
    // years.
    EXPECT_EQ(spoken_date({3, 15, 2013}), "Friday, March 15, 2013");
    EXPECT_EQ(spoken_date({2, 29, 2000}), "Tuesday, February 29, 2000");
    EXPECT_EQ(spoken_date({1, 1, 1800}), "Wednesday, January 1, 1800");
}

}  // namespace
}  // namespace climora

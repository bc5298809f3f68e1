// The edit screen in a real window on the offscreen platform, driven by key and mouse events.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <QFile>

#include "files/year_file.h"
#include "window/canvas_widget.h"
#include "tests/support/window_fixture.h"

namespace climora {
namespace {

std::string fixture(const std::string& name) { return std::string(CLIMORA_TEST_DATA) + "/" + name; }

struct Cell {
    int day, row;
    Field field;
    friend bool operator==(const Cell&, const Cell&) = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& c) {
    return out << "day " << c.day << " row " << c.row << " field " << field_name(c.field);
}

class EditWindow : public test::WindowTest {
protected:
    // Opens a year file at start and enters the edit screen.
    void edit(const std::string& file, Date today = {6, 15, 2013}) {
        start(fixture(file), today);
        window->do_command(Command::edit);
        settle();
    }
    // Copies the 2013 fixture into the temporary folder, opens the copy at start on 10 January and
    // enters the edit screen; gives the copy's path.
    std::string edit_a_copy() {
        const std::string mine = path("mine.ftw");
        EXPECT_TRUE(QFile::copy(QString::fromStdString(fixture("seattle-2013.ftw")), QString::fromStdString(mine)));
        start(mine, {1, 10, 2013});
        window->do_command(Command::edit);
        settle();
        return mine;
    }
    QScrollBar* scroll() { return control<QScrollBar>("edit_scroll"); }
    QLineEdit* box(Field field) { return control<QLineEdit>(("edit_text" + std::to_string(field_index(field))).c_str()); }
    // The one visible box; fails the test when there is not exactly one.
    QLineEdit* visible_box() {
        QLineEdit* found = nullptr;
        for (const Field f : all_fields) {
            if (!box(f)->isVisible()) continue;
            EXPECT_EQ(found, nullptr) << "two boxes visible";
            found = box(f);
        }
        EXPECT_NE(found, nullptr) << "no box visible";
        return found;
    }
    Cell current() const {
        const EditState& e = window->session().edit();
        return {e.edit_day, e.edit_row, e.edit_field};
    }
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(visible_box(), &press);
        settle();
    }
    void type(const QString& text) {
        for (const QChar c : text) key(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    void press(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        CanvasWidget* canvas = window->canvas_widget();
        const QPointF at(x * canvas->unit_x(), y * canvas->unit_y());
        QMouseEvent event(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &event);
        settle();
    }
    // The middle of a field's cell in a window row.
    // An x inside the date column (0) or a field's cell (1-4).
    static double column_x(std::size_t column) { return std::array{60.0, 136.0, 192.0, 252.0, 368.0}[column]; }
    static double field_x(Field field) { return column_x(field_index(field) + 1); }
    static double row_y(int row) { return 14.0 * (row + 2) + 7; }
    // Puts the current cell on a day in a window row, as a user would: the scroll bar, then a click.
    void go_to(Cell cell) {
        const int top = cell.day - cell.row + 1;
        scroll()->setValue(top + window->session().edit().edit_row - 1);
        settle();
        press(field_x(cell.field), row_y(cell.row));
        ASSERT_EQ(current(), cell);
    }
    // A green square drawn behind the program's back in a row: it survives only if that row is not drawn again.
    void mark_row(int row) { window->canvas().box(20, row_y(row) - 3, 26, row_y(row) + 3, palette(Colour::green), true); }
    bool row_marked(int row) { return window->canvas_widget()->canvas().pixel_at(23, row_y(row)) == palette(Colour::green); }
};

TEST_F(EditWindow, NavigationKeys) {
    edit("seattle-2013.ftw");
    struct Case {
        const char* rule;
        Cell from;
        int key;
        Qt::KeyboardModifiers mods;
        Cell to;
        int top;
    };
    using enum Field;
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier;
    const Case cases[] = {
        {"Down moves the row inside the window", {100, 5, high}, Qt::Key_Down, none, {101, 6, high}, 96},
        {"Down on row 19 scrolls one day", {100, 19, low}, Qt::Key_Down, none, {101, 19, low}, 83},
        {"Down on 31 December does nothing", {365, 19, high}, Qt::Key_Down, none, {365, 19, high}, 347},
        {"Up on row 1 scrolls one day", {100, 1, note}, Qt::Key_Up, none, {99, 1, note}, 99},
        {"Up on 1 January does nothing", {1, 1, high}, Qt::Key_Up, none, {1, 1, high}, 1},
        {"Page Down keeps the row", {100, 10, high}, Qt::Key_PageDown, none, {118, 10, high}, 109},
        {"Page Down from 20 December ends on 31 December", {354, 10, high}, Qt::Key_PageDown, none, {365, 19, high}, 347},
        {"Page Up keeps the row", {100, 10, precip}, Qt::Key_PageUp, none, {82, 10, precip}, 73},
        {"Page Up from 5 January ends on 1 January", {5, 5, high}, Qt::Key_PageUp, none, {1, 1, high}, 1},
        {"Tab goes to the next field", {100, 10, high}, Qt::Key_Tab, none, {100, 10, low}, 91},
        {"Enter goes to the next field", {100, 10, low}, Qt::Key_Return, none, {100, 10, precip}, 91},
        {"Enter from Note opens the next day", {100, 10, note}, Qt::Key_Return, none, {101, 11, high}, 91},
        {"Tab from Note on row 19 scrolls", {100, 19, note}, Qt::Key_Tab, none, {101, 19, high}, 83},
        {"Enter from Note on 31 December stays on the day", {365, 19, note}, Qt::Key_Enter, none, {365, 19, high}, 347},
        {"Shift+Tab goes back a field", {100, 10, low}, Qt::Key_Backtab, shift, {100, 10, high}, 91},
        {"Shift+Tab from High opens the day before", {100, 1, high}, Qt::Key_Backtab, shift, {99, 1, note}, 99},
        {"Shift+Tab from High on 1 January stays on the day", {1, 1, high}, Qt::Key_Backtab, shift, {1, 1, note}, 1},
        {"Shift+Down is ordinary editing", {100, 10, high}, Qt::Key_Down, shift, {100, 10, high}, 91},
        {"Ctrl+Tab does not leave the box", {100, 10, high}, Qt::Key_Tab, Qt::ControlModifier, {100, 10, high}, 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        go_to(c.from);
        key(c.key, c.mods);
        EXPECT_EQ(current(), c.to);
        EXPECT_EQ(window->session().edit().edit_top_day, c.top);
        EXPECT_EQ(scroll()->value(), c.to.day);
        QLineEdit* shown = visible_box();
        ASSERT_EQ(shown, box(c.to.field));
        EXPECT_EQ(window->focusWidget(), shown);
        EXPECT_EQ(shown->y(), window->canvas_widget()->to_pixels(0, 14.0 * (c.to.row + 2), 1, 14).y());
    }
}

TEST_F(EditWindow, MousePicksRowAndField) {
    edit("seattle-2013.ftw");
    go_to({100, 10, Field::low});
    press(column_x(0), row_y(3));  // the date column of another row: that day, same field
    EXPECT_EQ(current(), (Cell{93, 3, Field::low}));
    EXPECT_EQ(window->session().edit().edit_top_day, 91);
    press(field_x(Field::note), row_y(3));
    EXPECT_EQ(current(), (Cell{93, 3, Field::note}));
    ASSERT_EQ(visible_box(), box(Field::note));

    // Typing replaces what the box showed when the click brought it there ("sun"). At or above y 42, at
    // or below y 308, or with the right button: only the box is stored.
    type("windy");
    press(field_x(Field::high), 42);
    press(field_x(Field::high), 308);
    press(field_x(Field::high), row_y(5), Qt::RightButton);
    EXPECT_EQ(current(), (Cell{93, 3, Field::note}));
    EXPECT_EQ(window->session().year().day_note[93], "windy");
}

TEST_F(EditWindow, TypedCharactersAreFilteredByField) {
    edit("long-values-2001.ftw");  // another year: opens on 31 December
    go_to({10, 1, Field::precip});
    visible_box()->clear();
    type("-3");
    EXPECT_EQ(visible_box()->text(), "3");
    key(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(window->session().year().day_prec[10], 3);

    type("say \"hi\"");
    EXPECT_EQ(visible_box()->text(), "say hi");
    visible_box()->clear();
    type(QString(41, 'n'));
    EXPECT_EQ(visible_box()->text(), QString(40, 'n'));
    key(Qt::Key_Tab);
    EXPECT_EQ(window->session().year().day_note[10], std::string(40, 'n'));

    type("1 2x");
    EXPECT_EQ(visible_box()->text(), "12");
    type("3.45");  // five characters at most
    EXPECT_EQ(visible_box()->text(), "123.4");
    key(Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(visible_box()->text(), "123.");

    go_to({11, 2, Field::precip});
    visible_box()->clear();
    type("12.5");
    key(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(window->session().year().day_prec[11], 12.5);
    key(Qt::Key_Up);
    EXPECT_EQ(visible_box()->text(), "12.50");
}

TEST_F(EditWindow, StoredValuesFromAFile) {
    edit("long-values-2001.ftw");
    // A High with a space loses it when its box is stored; an untouched Precip keeps its third decimal.
    go_to({2, 2, Field::high});
    EXPECT_EQ(visible_box()->text(), "1 2");
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(window->session().year().day_high[2], "12");
    EXPECT_DOUBLE_EQ(window->session().year().day_prec[2], 0.125);
    // A value longer than a box takes when typed is shown and kept whole.
    go_to({1, 1, Field::high});
    EXPECT_EQ(visible_box()->text(), "1234.56");
    key(Qt::Key_End);  // the whole text is selected, so that typing would replace it
    key(Qt::Key_Backspace, Qt::NoModifier, "\b");
    type("9");  // the box takes no more typing until it is shorter than five
    EXPECT_EQ(visible_box()->text(), "1234.5");
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(window->session().year().day_high[1], "1234.5");
    EXPECT_EQ(window->session().year().day_low[1], "-123456");
    EXPECT_EQ(visible_box()->text(), "123456.75");
}

TEST_F(EditWindow, AScrollBarMoveStoresTheBoxFirst) {
    edit("seattle-2013.ftw");
    go_to({100, 10, Field::high});
    visible_box()->setText("42");
    scroll()->setValue(200);
    settle();
    EXPECT_EQ(window->session().year().day_high[100], "42");
    EXPECT_EQ(current(), (Cell{200, 10, Field::high}));
    EXPECT_EQ(visible_box()->text(), QString::fromStdString(window->session().year().day_high[200]));
}

// Clicks one of the scroll bar's arrows with the mouse, where the style draws it.
void click_arrow(QScrollBar* bar, QStyle::SubControl arrow) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, rect.center());
}

TEST_F(EditWindow, TypingIsStoredByAScrollBarArrowOnEveryVisit) {
    edit("seattle-2013.ftw", {1, 10, 2013});
    struct Visit {
        const char* rule;
        QString typed;
        QStyle::SubControl arrow;
        int moved_to;
        bool print_before_ok;
    };
    // From the second visit on the scroll bar already stands on the opening day, so the Edit command
    // makes no move of its own before the arrow is clicked.
    const Visit visits[] = {
        {"first visit", "42", QStyle::SC_ScrollBarAddLine, 11, true},
        {"second visit, after Print and OK", "43", QStyle::SC_ScrollBarSubLine, 9, false},
        {"third visit, after OK", "44", QStyle::SC_ScrollBarAddLine, 11, false},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.rule);
        ASSERT_EQ(current(), (Cell{10, 10, Field::high}));
        ASSERT_EQ(scroll()->value(), 10);
        visible_box()->clear();
        type(v.typed);
        click_arrow(scroll(), v.arrow);
        settle();
        EXPECT_EQ(window->session().year().day_high[10], v.typed.toStdString());
        EXPECT_EQ(current().day, v.moved_to);

        scroll()->setValue(10);
        if (v.print_before_ok) {
            dialogs.answers = {Answer::ok};
            control<QPushButton>("edit_done0")->click();
        }
        control<QPushButton>("edit_done1")->click();
        window->do_command(Command::edit);
        settle();
    }
}

TEST_F(EditWindow, MovesRedrawOnlyWhatChanges) {
    edit("seattle-2013.ftw");
    go_to({100, 5, Field::high});
    mark_row(12);
    key(Qt::Key_Down);
    key(Qt::Key_Tab);  // hides the High box: the repaint this asks for must not redraw the screen
    press(field_x(Field::note), row_y(8));
    EXPECT_TRUE(row_marked(12));

    go_to({100, 19, Field::high});
    mark_row(12);
    key(Qt::Key_Down);  // a scroll: all 19 rows again
    EXPECT_FALSE(row_marked(12));
}

TEST_F(EditWindow, EditOpensOnTodayAfterALeapYearWasLeftOnItsLastDay) {
    edit("seattle-2012.ftw", {6, 15, 2013});
    scroll()->setValue(366);
    settle();
    control<QPushButton>("edit_done1")->click();
    settle();
    dialogs.answers = {Answer::no};
    dialogs.paths = {fixture("seattle-2013.ftw")};
    window->do_command(Command::open);
    window->do_command(Command::edit);
    settle();
    EXPECT_EQ(window->session().edit().edit_day, 166) << "15 June 2013";
    EXPECT_EQ(scroll()->value(), 166);
}

TEST_F(EditWindow, TypingSurvivesAFullRepaintAndIsSavedWhenTheWindowIsClosed) {
    const std::string mine = edit_a_copy();
    visible_box()->clear();
    type("42");
    // Brought back from the taskbar: the screen is drawn whole again.
    window->hide();
    window->show();
    settle();
    EXPECT_EQ(visible_box()->text(), "42");
    dialogs.answers = {Answer::yes};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(window->session().year().day_high[10], "42");
    const Result<YearData> saved = read_year_file(mine);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->day_high[10], "42");
}

TEST_F(EditWindow, EnteringAndLeaving) {
    edit("seattle-2013.ftw", {1, 10, 2013});
    EXPECT_EQ(current(), (Cell{10, 10, Field::high}));
    EXPECT_EQ(scroll()->maximum(), 365);
    EXPECT_FALSE(window->session().year().is_saved);
    const ImageCanvas& canvas = window->canvas_widget()->canvas();
    EXPECT_EQ(canvas.pixel_at(300, 30), palette(Colour::blue));    // rows panel
    EXPECT_EQ(canvas.pixel_at(117, 43), palette(Colour::black));   // a High cell of row 1, left of its text
    EXPECT_EQ(canvas.pixel_at(560, 100), palette(Colour::blue));   // title box
    EXPECT_EQ(canvas.pixel_at(600, 200), palette(Colour::black));  // calendar
    EXPECT_EQ(canvas.pixel_at(567, 237), palette(Colour::light_red));  // the mark on Thursday the 10th
    // The box takes the plain base font of the cells under it, the buttons a bold one.
    EXPECT_EQ(box(Field::high)->font().family(), "Arial");
    EXPECT_FALSE(box(Field::high)->font().bold());
    EXPECT_NEAR(box(Field::high)->font().pointSizeF(), window->session().startup().base_font_size, 0.01);
    EXPECT_TRUE(control<QPushButton>("edit_done1")->font().bold());

    EXPECT_EQ(visible_box()->selectedText(), "3.3") << "typing replaces the value shown";
    type("9");
    control<QPushButton>("edit_done1")->click();
    settle();
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::idle);
    EXPECT_EQ(window->session().year().day_high[10], "9");
    for (const Field f : all_fields) EXPECT_FALSE(box(f)->isVisible());
    EXPECT_FALSE(scroll()->isVisible());
    EXPECT_EQ(canvas.pixel_at(300, 100), palette(Colour::white));
}

TEST_F(EditWindow, PrintStoresTheBoxPrintsAndKeepsTyping) {
    edit("seattle-2013.ftw", {1, 5, 2013});
    visible_box()->clear();
    type("31");
    dialogs.answers = {Answer::ok};
    control<QPushButton>("edit_done0")->click();
    settle();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Make sure printer is on-line and ready.");
    EXPECT_EQ(dialogs.messages[0].title, "Print");
    ASSERT_EQ(printers.documents.size(), 1u);
    EXPECT_NE(printers.documents[0].find("     Jan  5, 2013    31   4.4    3.00  rain\n"), std::string::npos);
    EXPECT_EQ(window->focusWidget(), box(Field::high));
    type("5");
    EXPECT_EQ(visible_box()->text(), "315");

    // Cancel at the prompt or in the print dialog prints nothing and leaves the screen as it was.
    dialogs.answers = {Answer::cancel};
    control<QPushButton>("edit_done0")->click();
    printers.cancel = true;
    dialogs.answers = {Answer::ok};
    control<QPushButton>("edit_done0")->click();
    settle();
    EXPECT_EQ(printers.documents.size(), 1u);
    EXPECT_EQ(printers.document_names.size(), 2u);
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::edit);
    EXPECT_EQ(current(), (Cell{5, 5, Field::high}));
    EXPECT_EQ(window->session().year().day_high[5], "315");
}

TEST_F(EditWindow, UndoAndRedoGoToTheCellAndTheSaveHoldsWhatCameBack) {
    const std::string mine = edit_a_copy();
    const YearData original = window->session().year();
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
    auto shows = [&](Cell cell, const std::string& text) {
        EXPECT_EQ(current(), cell);
        EXPECT_EQ(visible_box()->text().toStdString(), text);
    };

    go_to({100, 10, Field::high});
    visible_box()->clear();
    type("77");
    key(Qt::Key_Tab);
    visible_box()->clear();
    type("11");
    key(Qt::Key_PageDown);  // stores the low and scrolls to day 118
    visible_box()->clear();
    type("5");  // still in the open box

    key(Qt::Key_Z, ctrl);  // the typing is stored, then taken back
    shows({118, 10, Field::low}, original.day_low[118]);
    EXPECT_EQ(window->session().year().day_low[118], original.day_low[118]);
    key(Qt::Key_Z, ctrl);  // back across the scroll
    shows({100, 10, Field::low}, original.day_low[100]);
    EXPECT_EQ(window->session().edit().edit_top_day, 91);
    key(Qt::Key_Z, ctrl);
    shows({100, 10, Field::high}, original.day_high[100]);
    key(Qt::Key_Z, ctrl);  // nothing more to take back
    shows({100, 10, Field::high}, original.day_high[100]);

    key(Qt::Key_Z, ctrl_shift);
    shows({100, 10, Field::high}, "77");
    key(Qt::Key_Y, ctrl);
    shows({100, 10, Field::low}, "11");
    key(Qt::Key_Z, ctrl);
    shows({100, 10, Field::low}, original.day_low[100]);

    // The history outlives a visit of the screen.
    control<QPushButton>("edit_done1")->click();
    settle();
    window->do_command(Command::edit);
    settle();
    key(Qt::Key_Z, ctrl);
    EXPECT_EQ(window->session().year().day_high[100], original.day_high[100]);
    EXPECT_EQ(visible_box()->text().toStdString(), original.day_high[100]);
    EXPECT_EQ(window->session().edit().edit_field, Field::high);
    EXPECT_EQ(window->session().edit().edit_day, 100);
    key(Qt::Key_Y, ctrl);
    EXPECT_FALSE(window->session().year().is_saved);

    control<QPushButton>("edit_done1")->click();
    settle();
    window->save_from_menu();
    const Result<YearData> saved = read_year_file(mine);
    ASSERT_TRUE(saved);
    const YearData& file = *saved;
    EXPECT_EQ(file.day_high[100], "77");
    EXPECT_EQ(file.day_low[100], original.day_low[100]);
    EXPECT_EQ(file.day_low[118], original.day_low[118]);

    // Open starts a new history: Ctrl+Z then takes nothing back.
    dialogs.paths = {mine};
    window->do_command(Command::open);
    window->do_command(Command::edit);
    settle();
    key(Qt::Key_Z, ctrl);
    EXPECT_EQ(window->session().year().day_high[100], "77");
}

// Keys with Ctrl, Alt or Meta held and an input method's text reach the box through its own filter too:
// nothing a field does not take gets in, whichever way it comes.
TEST_F(EditWindow, NoWayInGoesAroundTheFieldsFilter) {
    edit_a_copy();
    go_to({10, 10, Field::high});
    visible_box()->clear();
    type("12");
    key(Qt::Key_F, Qt::AltModifier, "f");
    key(Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, "x");
    key(Qt::Key_Q, Qt::MetaModifier, "q");
    EXPECT_EQ(visible_box()->text(), "12");
    auto commit = [this](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(visible_box(), &event);
        settle();
    };
    commit("5e");
    EXPECT_EQ(visible_box()->text(), "12");
    commit("5");
    EXPECT_EQ(visible_box()->text(), "125");
    key(Qt::Key_Tab);
    EXPECT_EQ(window->session().year().day_high[10], "125");
}

// Pasting (Ctrl+V) passes the clipboard through the filter typing passes: each field keeps only the
// characters it takes, no more than its room, a selection counting as replaced; the Note drops the
// double quotes its file cannot hold.
TEST_F(EditWindow, PastedTextIsFilteredAsTypingIs) {
    edit_a_copy();
    struct Case {
        const char* rule;
        Field field;
        QString before;  // the box's text; all of it selected when `replace` is set
        bool replace;
        QString clipboard;
        QString after;
    };
    const Case cases[] = {
        {"a high keeps digits, minus and point", Field::high, "", false, "-1a2.\t5x", "-12.5"},
        {"a low stops at its five characters", Field::low, "", false, "1234567", "12345"},
        {"precipitation takes no minus", Field::precip, "", false, "-0.25 in", "0.25"},
        {"only the room left is filled", Field::high, "12", false, "3456", "12345"},
        {"a selection is replaced, so its room counts", Field::low, "99", true, "-4", "-4"},
        {"nothing a field takes: the box is unchanged", Field::precip, "1", false, "abc", "1"},
        {"the Note keeps all but double quotes", Field::note, "", false, "Snow \"heavy\"", "Snow heavy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        go_to({10, 10, c.field});
        QLineEdit* box = visible_box();
        ASSERT_EQ(box, this->box(c.field));
        box->setText(c.before);
        if (c.replace) box->selectAll();
        QGuiApplication::clipboard()->setText(c.clipboard);
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.after);
    }
}

}  // namespace
}  // namespace climora

// The canvas's accessible object in the window, asked as a reader's bridge asks it: the screen's pieces
// and then its showing controls, the pieces made anew when the screen changes; and the keyboard's order
// of the controls, which follows the screen.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

#include "window/canvas_widget.h"
#include "tests/support/window_fixture.h"

namespace climora::test {
namespace {

const std::string data_dir = CLIMORA_TEST_DATA;

class ScreenReaderWindow : public WindowTest {
protected:
    QAccessibleInterface* canvas() { return QAccessible::queryAccessibleInterface(window->canvas_widget()); }
    std::vector<QString> child_names() {
        std::vector<QString> names;
        QAccessibleInterface* c = canvas();
        for (int i = 0; i < c->childCount(); ++i) names.push_back(c->child(i)->text(QAccessible::Name));
        return names;
    }
    // The controls Tab reaches from `first` on, once round, by their object names.
    std::vector<QString> tab_order_from(QWidget* first) {
        std::vector<QString> names;
        for (QWidget* w = first; w && (names.empty() || w != first); w = w->nextInFocusChain())
            if (!w->isHidden() && (w->focusPolicy() & Qt::TabFocus) && window->canvas_widget()->isAncestorOf(w))
                names.push_back(w->objectName());
        return names;
    }
};

TEST_F(ScreenReaderWindow, CanvasReadsTheScreenThenItsShowingControlsAndFollowsTheScreen) {
    start(data_dir + "/seattle-2013.ftw");
    window->do_command(Command::summary_table);
    settle();
    const std::vector<QString> names = child_names();
    const std::vector<QString> expected{"MONTHLY SUMMARY", "Current File: seattle-2013", "Monthly summary", "Differences",
                                        "Compare", "OK", "Print"};
    EXPECT_EQ(names, expected) << "the pieces in reading order, then the controls as they stand, no hidden one";
    QAccessibleInterface* table = canvas()->child(2);
    ASSERT_TRUE(table->tableInterface());
    QAccessibleInterface* cell = table->tableInterface()->cellAt(12, 4);
    ASSERT_TRUE(cell && cell->tableCellInterface());
    EXPECT_EQ(cell->text(QAccessible::Name), "828.0");
    EXPECT_EQ(cell->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name), "Overall");
    EXPECT_EQ(cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name), "Precipitation Total");
    EXPECT_EQ(table->indexOfChild(cell), 12 * 5 + 4);
    EXPECT_EQ(canvas()->indexOfChild(table), 2);

    // The pieces a reader was given go with their screen; the new screen's are made when asked for.
    click("summ_done");
    ASSERT_FALSE(child_names().empty());
    EXPECT_TRUE(child_names().front().startsWith("Year file seattle-2013, 2013."));
    EXPECT_EQ(child_names().back(), "Toolbar");
    window->do_command(Command::edit);
    settle();
    EXPECT_EQ(child_names().front(), "EDIT WEATHER");
    // No reader listens on this platform: the names that follow the box are not built (the real bus test
    // hears them).
    EXPECT_TRUE(control<QLineEdit>("edit_text0")->accessibleName().isEmpty());
}

TEST_F(ScreenReaderWindow, TabFollowsTheScreen) {
    start(data_dir + "/seattle-2013.ftw");
    window->do_command(Command::weather_plots);
    settle();
    EXPECT_EQ(tab_order_from(control<QScrollBar>("pscroll")),
              (std::vector<QString>{"pscroll", "bdisplay", "boverlay", "plot_done1", "plot_done0"}));
    click("plot_done1");
    window->do_command(Command::summary_table);
    settle();
    EXPECT_EQ(tab_order_from(control<QPushButton>("summ_diff")),
              (std::vector<QString>{"summ_diff", "summ_comp", "summ_done", "summ_print"}));
}

// The keys of a screen work at once, and a reader hears where the user now is.
TEST_F(ScreenReaderWindow, EachWorkingScreenTakesTheKeyboardAtItsFirstControl) {
    start(data_dir + "/seattle-2013.ftw");
    window->activateWindow();
    const std::pair<WorkingScreen, const char*> firsts[]{{working_screens[0], "nscroll"},
                                                         {working_screens[1], "edit_text0"},
                                                         {working_screens[2], "pscroll"},
                                                         {working_screens[3], "summ_comp"},  // no compare year yet
                                                         {working_screens[4], "pscroll"}};
    for (const auto& [screen, first] : firsts) {
        SCOPED_TRACE(first);
        window->do_command(screen.command);
        settle();
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), first);
        click(screen.ok);
    }
}

}  // namespace
}  // namespace climora::test

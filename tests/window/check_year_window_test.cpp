// View > Check Year in the window: its menu entry and key, the list of doubtful values, and the jump to a
// day and value of the edit screen that Enter or a double click makes.
#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "files/year_file.h"
#include "window/findings_window.h"
#include "tests/support/window_fixture.h"

namespace climora::test {
namespace {

class CheckYearWindow : public WindowTest {
protected:
    // A year whose 10 January has a high of 95 between two of 40, and whose 20th a high below its low.
    std::string doubtful_year() {
        YearData year;
        year.file_year = 2013;
        for (int d = 1; d <= 365; ++d) {
            year.day_high[static_cast<std::size_t>(d)] = "40";
            year.day_low[static_cast<std::size_t>(d)] = "30";
        }
        year.day_high[10] = "95";
        year.day_high[20] = "25";
        const std::string file = path("doubtful.ftw");
        EXPECT_TRUE(write_year_file(file, year));
        return file;
    }
    // Answers the list when it shows: moves to a line with the keys and takes it with Enter, or Escape.
    void when_list_shows(int downs, Qt::Key answer) {
        QTimer::singleShot(0, window.get(), [this, downs, answer] {
            auto* list = control<QListWidget>("findings_list");
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(list->isVisible());
            lines_shown = list->count();
            for (int i = 0; i < downs; ++i) QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, answer);
        });
    }
    // A desktop gives the window back its activation when a modal window it opened closes; the offscreen
    // platform has no window manager to do so.
    void reactivate() {
        window->activateWindow();
        for (int tries = 0; tries < 100 && QApplication::activeWindow() != window.get(); ++tries) QTest::qWait(10);
        ASSERT_EQ(QApplication::activeWindow(), window.get());
    }
    // Presses F7 where the window's keys go, and answers the list that shows.
    void press_f7_and_answer(int downs, Qt::Key answer) {
        reactivate();
        when_list_shows(downs, answer);
        QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_F7, Qt::NoModifier);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &shortcut);
        QApplication::sendEvent(window.get(), &press);
        settle();
    }
    int lines_shown = 0;
};

TEST_F(CheckYearWindow, TheMenuEntryListsTheFindingsAndEnterGoesToOne) {
    start(doubtful_year());
    QAction* entry = window->findChild<QAction*>(QStringLiteral("mnuViewCheck"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text().toStdString(), "&Check Year");
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F7));

    when_list_shows(1, Qt::Key_Return);
    entry->trigger();
    settle();
    EXPECT_EQ(lines_shown, 2);
    EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::edit);
    EXPECT_EQ(window->session().edit().edit_day, 20);
    auto* high = control<QLineEdit>("edit_text0");
    EXPECT_TRUE(high->isVisible());
    EXPECT_EQ(high->text(), "25");
    EXPECT_EQ(window->focusWidget(), high);

    // On the edit screen, where the menus are hidden, its key brings the list too.
    press_f7_and_answer(0, Qt::Key_Return);
    EXPECT_EQ(window->session().edit().edit_day, 10);
    EXPECT_EQ(lines_shown, 2);
    lines_shown = 0;
    press_f7_and_answer(1, Qt::Key_Escape);
    EXPECT_EQ(lines_shown, 2);
    EXPECT_EQ(window->session().edit().edit_day, 10) << "Escape leaves the screen as it was";
}

}  // namespace
}  // namespace climora::test

// What both plot screens owe a user whatever was pressed before: the cursor keeps the keyboard after a
// click on any of the panel's buttons, and a cursor walked away and back leaves the picture a fresh
// drawing would give.
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "qt/image_canvas.h"
#include "window/display_window.h"
#include "tests/support/window_fixture.h"

namespace climora::test {
namespace {

const std::string data_dir = CLIMORA_TEST_DATA;

struct PlotScreen {
    const char* name;
    Command command;
};
const PlotScreen plot_screens[] = {{"weather plots", Command::weather_plots}, {"summary plots", Command::summary_plots}};

class PlotScreensWindow : public WindowTest {
protected:
    void open_plots(Command command, const std::string& file = data_dir + "/seattle-2013.ftw") {
        start(file);
        window->do_command(command);
        settle();
    }
    QScrollBar* pscroll() const { return control<QScrollBar>("pscroll"); }
    int cursor() const { return window->session().plots().state().cursor_pos; }
    // A key pressed where the keyboard is: on whatever control has the focus.
    void press_on_focus(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
        settle();
    }
    void mouse_click(const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
        settle();
        // A desktop gives the window back its activation when a modal window it opened closes; the
        // offscreen platform has no window manager to do so.
        if (QApplication::activeWindow() != window.get()) {
            window->activateWindow();
            settle();
        }
    }
    // The Display window, answered with OK once it shows.
    void answer_display_with_ok() {
        QTimer::singleShot(0, window.get(), [this] {
            if (auto* w = control<DisplayWindow>("display"); w && w->isVisible()) w->findChild<QPushButton*>("dok")->click();
        });
    }
    QImage picture() const { return static_cast<ImageCanvas&>(window->canvas()).image().copy(); }
    // The screen drawn whole again, as when the window is uncovered.
    QImage fresh_picture() {
        window->hide();
        window->show();
        settle();
        return picture();
    }
};

// How many pixels two pictures differ in, and where the first one lies.
struct Difference {
    int count = 0;
    QPoint first;
};

Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    if (a.size() != b.size()) return {a.width() * a.height(), {}};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && d.count++ == 0) d.first = {x, y};
    return d;
}

TEST_F(PlotScreensWindow, TheCursorKeepsTheKeyboardAfterAClickOnAnyButton) {
    for (const PlotScreen& screen : plot_screens) {
        SCOPED_TRACE(screen.name);
        open_plots(screen.command);
        struct Click {
            const char* button;
            std::function<void()> answer;  // what the user does in what the click opens
        };
        const bool weather = screen.command == Command::weather_plots;
        std::vector<Click> clicks{
            {"boverlay", [this] { dialogs.paths.push_back(std::nullopt); }},  // the compare file dialog cancelled
            {"plot_done0", [this] { dialogs.answers.push_back(Answer::cancel); }},  // printing cancelled
        };
        if (weather) clicks.push_back({"bdisplay", [this] { answer_display_with_ok(); }});
        for (const Click& click : clicks) {
            SCOPED_TRACE(click.button);
            click.answer();
            mouse_click(click.button);
            const int before = cursor();
            press_on_focus(Qt::Key_Left);
            EXPECT_EQ(cursor(), before - 1) << "Left";
            press_on_focus(Qt::Key_Right);
            EXPECT_EQ(cursor(), before) << "Right";
            EXPECT_TRUE(pscroll()->hasFocus());
        }

        // Tab goes round the panel and reaches the bar; a click on the bar gives it the keyboard.
        control<QPushButton>("boverlay")->setFocus();
        for (int i = 0; i < 6 && !pscroll()->hasFocus(); ++i) press_on_focus(Qt::Key_Tab);
        EXPECT_TRUE(pscroll()->hasFocus()) << "Tab reaches the bar";
        control<QPushButton>("boverlay")->setFocus();
        const int before = cursor();
        QTest::mouseClick(pscroll(), Qt::LeftButton, {}, QPoint(2, pscroll()->height() / 2));  // its left arrow
        settle();
        EXPECT_EQ(cursor(), before - 1);
        EXPECT_TRUE(pscroll()->hasFocus()) << "a click focuses the bar";
        press_on_focus(Qt::Key_PageUp);
        EXPECT_EQ(cursor(), before - 1 - (weather ? 5 : 1));
        window.reset();
    }
}

TEST_F(PlotScreensWindow, ACursorWalkedAwayAndBackLeavesTheFreshDrawing) {
    for (const PlotScreen& screen : plot_screens) {
        for (const bool with_compare : {false, true}) {
            SCOPED_TRACE(testing::Message() << screen.name << (with_compare ? " with a compare year" : ""));
            open_plots(screen.command);
            if (with_compare) {
                dialogs.paths.push_back(data_dir + "/seattle-2012.ftw");
                mouse_click("boverlay");
                ASSERT_TRUE(window->session().compare().has_compare);
            }
            for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                                Qt::Key_Right, Qt::Key_Left}) {
                QTest::keyClick(pscroll(), key);
                settle();
            }
            const QImage walked = picture();
            const Difference d = difference(walked, fresh_picture());
            EXPECT_EQ(d.count, 0) << "the first at pixel " << d.first.x() << "," << d.first.y();
            window.reset();
        }
    }
}

}  // namespace
}  // namespace climora::test

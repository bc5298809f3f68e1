// The toolbar tips in the window: mouse moves over the buttons, the panel and the canvas, with the
// timer fired by the test.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "window/canvas_widget.h"
#include "session/tool_tips.h"
#include "tests/support/window_fixture.h"

namespace climora::test {
namespace {

class TipsTest : public WindowTest {
protected:
    QLabel* tip() const { return control<QLabel>("lblTip"); }
    QTimer* timer() const { return control<QTimer>("Timer1"); }
    QToolButton* button(int i) const { return window->findChild<QToolButton*>(QStringLiteral("cmdTool%1").arg(i)); }
    QWidget* toolbar() const { return control<QWidget>("Toolbar"); }

    static void move_over(QWidget* widget, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    void move_over_button(int i) { move_over(button(i), button(i)->rect().center()); }
    // The panel between the Monthly Summary Table button and the Help button.
    void move_over_panel() {
        const int gap_x = (button(6)->geometry().right() + button(7)->geometry().left()) / 2;
        move_over(toolbar(), QPoint(gap_x, toolbar()->height() / 2));
    }
    void move_over_canvas() { move_over(window->canvas_widget(), QPoint(400, 400)); }
    // The timer's second is up: its signal fires as the event loop would fire it.
    void tick() { QMetaObject::invokeMethod(timer(), "timeout", Qt::DirectConnection); }
};

TEST_F(TipsTest, RestShowsThatButtonsTipBelowTheToolbarAtItsLeftEdge) {
    start();
    const int toolbar_bottom = toolbar()->geometry().bottom() + 1;
    for (int i = 0; i < tool_button_count; ++i) {
        move_over_button(i);
        EXPECT_FALSE(tip()->isVisible()) << "button " << i << ": the tip waits for the timer";
        EXPECT_TRUE(timer()->isActive()) << "button " << i;
        tick();
        ASSERT_TRUE(tip()->isVisible()) << "button " << i;
        EXPECT_EQ(tip()->text().toStdString(), tip_text(button_at_index(i)));
        EXPECT_FALSE(timer()->isActive()) << "button " << i;
        // The canvas spreads 640 units over the window's width: the tip stands within a pixel of the
        // button's left edge, and one unit below the toolbar.
        EXPECT_NEAR(tip()->x(), button(i)->x() * 640.0 / 639.0, 1.0) << "button " << i;
        EXPECT_GT(tip()->y(), toolbar_bottom) << "button " << i;
        EXPECT_LE(tip()->y(), toolbar_bottom + window->canvas_widget()->unit_y() + 1) << "button " << i;
        EXPECT_GE(tip()->width(), tip()->fontMetrics().horizontalAdvance(tip()->text())) << "button " << i;
    }
}

TEST_F(TipsTest, PassingQuicklyOverSeveralButtonsShowsOnlyTheLast) {
    start();
    for (int i : {0, 1, 2, 3}) {
        move_over_button(i);
        EXPECT_FALSE(tip()->isVisible()) << "button " << i;
    }
    tick();
    EXPECT_TRUE(tip()->isVisible());
    EXPECT_EQ(tip()->text(), QStringLiteral("Edit Weather File"));
    EXPECT_EQ(window->session().tips().tip_shown, ToolButton::edit);
}

TEST_F(TipsTest, TipShowsOncePerVisitAndAgainAfterLeaving) {
    start();
    move_over_button(6);
    tick();
    ASSERT_TRUE(tip()->isVisible());
    // Further moves over the same button leave the tip and do not start another count.
    move_over_button(6);
    EXPECT_TRUE(tip()->isVisible());
    EXPECT_FALSE(timer()->isActive());

    move_over_panel();
    EXPECT_FALSE(tip()->isVisible());
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(window->session().tips().tip_shown, ToolButton::none);
    move_over_button(6);
    EXPECT_TRUE(timer()->isActive());
    tick();
    EXPECT_TRUE(tip()->isVisible());

    move_over_canvas();
    EXPECT_FALSE(tip()->isVisible());
    move_over_button(6);
    tick();
    EXPECT_TRUE(tip()->isVisible());
    EXPECT_EQ(tip()->text(), QStringLiteral("Monthly Summary Table"));
}

TEST_F(TipsTest, AnotherButtonHidesTheTipAtOnce) {
    start();
    move_over_button(1);
    tick();
    move_over_button(2);
    EXPECT_FALSE(tip()->isVisible());
    EXPECT_TRUE(timer()->isActive());
    tick();
    EXPECT_EQ(tip()->text(), QStringLiteral("Save Weather File"));
}

TEST_F(TipsTest, BackOnTheShownButtonBeforeTheOthersTipItsOwnTipFollows) {
    start();
    move_over_button(3);
    tick();
    ASSERT_EQ(tip()->text(), QStringLiteral("Edit Weather File"));
    // A short stay on the next button, then back: the tip that follows names the button under the mouse.
    move_over_button(4);
    EXPECT_FALSE(tip()->isVisible());
    move_over_button(3);
    EXPECT_TRUE(timer()->isActive());
    tick();
    EXPECT_TRUE(tip()->isVisible());
    EXPECT_EQ(tip()->text(), QStringLiteral("Edit Weather File"));
    EXPECT_NEAR(tip()->x(), button(3)->x() * 640.0 / 639.0, 1.0);
}

TEST_F(TipsTest, NoTipsWhileAWorkingScreenIsUp) {
    start();
    move_over_button(3);
    ASSERT_TRUE(timer()->isActive());
    button(3)->click();  // Edit
    settle();
    EXPECT_FALSE(toolbar()->isVisible());
    EXPECT_FALSE(timer()->isActive());
    EXPECT_FALSE(tip()->isVisible());
    // Nothing that reaches a hidden button starts a tip.
    move_over_button(4);
    EXPECT_FALSE(timer()->isActive());
    EXPECT_FALSE(tip()->isVisible());
}

TEST_F(TipsTest, CommandsAndSaveHideAShownTip) {
    start();
    move_over_button(1);
    tick();
    ASSERT_TRUE(tip()->isVisible());
    dialogs.paths.push_back(std::nullopt);  // the open dialog is cancelled
    button(1)->click();
    EXPECT_FALSE(tip()->isVisible());

    move_over_canvas();
    move_over_button(2);
    tick();
    ASSERT_TRUE(tip()->isVisible());
    dialogs.paths.push_back(std::nullopt);  // a NEW year asks for a name; the dialog is cancelled
    button(2)->click();
    EXPECT_FALSE(tip()->isVisible());
}

}  // namespace
}  // namespace climora::test

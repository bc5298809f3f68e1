// Every control of every working screen is whole and clickable on the screens users have: the window
// sizes itself to the screen, so the foot of the canvas a working screen shows differs from one to the
// next. CTest runs this suite once more at a scale factor of 2.
#include <QAbstractButton>
#include <QScrollBar>
#include <QTest>

#include "window/canvas_widget.h"
#include "tests/support/window_fixture.h"

namespace climora::test {
namespace {

const std::string seattle_2013 = std::string(CLIMORA_TEST_DATA) + "/seattle-2013.ftw";

class WorkingScreenLayout : public WindowTest {
protected:
    void start_on(QSize screen_size) {
        StartOptions options;
        options.folders = {dir.path().toStdString(), settings_path(), path("climora-help.html"), recovery_dir};
        options.command_line = seattle_2013;
        options.today = {6, 15, 2013};
        options.screen_size = screen_size;
        window = std::make_unique<frmWeather>(options, &dialogs, &printers);
        window->show();
        settle();
    }
};

TEST_F(WorkingScreenLayout, EveryControlIsWholeAndClickableOnCommonScreens) {
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080), QSize(2560, 1440), QSize(1280, 1024)}) {
        start_on(size);
        CanvasWidget* canvas = window->canvas_widget();
        for (const WorkingScreen& screen : working_screens) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << screen.ok);
            window->do_command(screen.command);
            settle();
            int shown = 0;
            for (QWidget* control : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisible()) continue;
                ++shown;
                const QRect r = control->geometry();
                EXPECT_TRUE(canvas->rect().contains(r))
                    << control->objectName().toStdString() << " cut off: rows " << r.top() << "-" << r.bottom() << " of "
                    << canvas->height();
                // Nothing lies over any of its corners.
                for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                    const QPoint inside = corner + QPoint(corner.x() == r.left() ? 1 : -1, corner.y() == r.top() ? 1 : -1);
                    QWidget* hit = canvas->childAt(inside);
                    while (hit && hit->parentWidget() != canvas) hit = hit->parentWidget();
                    EXPECT_EQ(hit, control) << control->objectName().toStdString() << " covered";
                }
            }
            EXPECT_GE(shown, 3);
            // A click on the OK button's lower edge reaches it.
            auto* ok = control<QAbstractButton>(screen.ok);
            QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(ok->width() / 2, ok->height() - 2));
            settle();
            EXPECT_EQ(window->session().shell().screen_mode, ScreenMode::idle) << "OK took the click";
        }
        window.reset();
    }
}

}  // namespace
}  // namespace climora::test

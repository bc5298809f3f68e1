/*
 * A modal dialog offering a new compare file, removing the current one, or cancelling. ask()
 * resets the choice to cancel, centres the dialog on the primary screen and runs it. Each button,
 * and reject(), goes through choose, which stores the choice and closes the dialog, so ask returns
 * what was picked. The remove button starts disabled, so set_remove_enabled must be called before
 * ask to offer removal.
 */
#include "window/compare_window.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "window/layout.h"
#include "window/twips.h"

namespace climora {
namespace {

struct TwipRect {
    double left, top, width, height;
};

constexpr double window_width_twips = 2670, window_height_twips = 1920;
constexpr TwipRect n_compare_twips{240, 120, 2175, 495};
constexpr TwipRect r_compare_twips{240, 720, 2175, 495};
constexpr TwipRect c_compare_twips{840, 1440, 972, 372};
const QColor window_colour(255, 128, 128);

}  // namespace

CompareWindow::CompareWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("compare"));
    setWindowTitle(QStringLiteral("Compare File"));
    setModal(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, window_colour);
    setPalette(colours);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    const Twips twips(*this);
    auto button = [&](const char* name, const char* caption, const TwipRect& r, CompareChoice choice) {
        // The & in each caption marks its Alt shortcut letter.
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // A focused button doesn't become the dialog's default.
        b->setAutoDefault(false);
        b->setGeometry(twips.rect(r.left, r.top, r.width, r.height));
        connect(b, &QPushButton::clicked, this, [this, choice] { choose(choice); });
        return b;
    };
    n_compare = button("n_compare", "&New Compare File", n_compare_twips, CompareChoice::new_file);
    r_compare = button("r_compare", "&Remove Compare File", r_compare_twips, CompareChoice::remove);
    c_compare = button("c_compare", "&Cancel", c_compare_twips, CompareChoice::cancel);
    // Disabled until a compare year is loaded.
    r_compare->setEnabled(false);
    // The whole of every button lies inside the window, title bar aside.
    setFixedSize(twips.px(window_width_twips), twips.px(window_height_twips));
}

CompareChoice CompareWindow::ask() {
    // The choice is reset on every run so that one from an earlier run can't carry over.
    choice_ = CompareChoice::cancel;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The dialog is centred on the screen's available area; without a primary screen it keeps
        // its position.
        move(area.center() - rect().center());
    }
    exec();
    return choice_;
}

void CompareWindow::set_remove_enabled(bool on) { r_compare->setEnabled(on); }

// Escape and closing the window count as Cancel.
void CompareWindow::reject() { choose(CompareChoice::cancel); }

void CompareWindow::choose(CompareChoice choice) {
    choice_ = choice;
    // The choice is also passed as done's result, but ask returns choice_.
    done(static_cast<int>(choice));
}

}  // namespace climora

/*
 * Builds the Display Period window: four radio options and an OK button, each placed from a fixed
 * rectangle in twips, drawn white on blue. A click on an option calls the callback that ask
 * stored, so the choice takes effect before OK is pressed. ask centres the window, runs it modally
 * and then drops the callback. Escape and the close button are both swallowed, so OK's accept is
 * the only way out.
 */
#include "window/display_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "window/twips.h"

namespace climora {
namespace {

struct TwipRect {
    double left, top, width, height;
};

// The window's fixed size in twips, turned into pixels by the setFixedSize call that ends the
// constructor.
constexpr double window_width_twips = 1965, window_height_twips = 2160;
// Entry i is the rectangle of option i, which shows option_captions[i] and stands for
// DisplayPeriod value i.
constexpr std::array<TwipRect, 4> option_twips{{
    {480, 120, 1335, 375},
    {480, 480, 1215, 375},
    {480, 840, 1335, 375},
    {480, 1200, 975, 375},
}};
constexpr std::array<const char*, 4> option_captions{"&Week", "&Month", "&Quarter", "&Year"};
constexpr TwipRect dok_twips{600, 1680, 732, 372};

// Every font made here is bold, whatever its face and size.
QFont font_of(const char* name, double points) {
    QFont font(QString::fromLatin1(name));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

}  // namespace

DisplayWindow::DisplayWindow(QWidget* owner, DisplayPeriod period)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("display"));
    setWindowTitle(QStringLiteral("Display Period"));
    setModal(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 255));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(font_of("MS Sans Serif", 8.25));

    const Twips twips(*this);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(option_captions[static_cast<std::size_t>(i)]), this);
        option->setObjectName(QStringLiteral("pnew%1").arg(i));
        option->setFont(font_of("Arial", 12));
        const TwipRect& r = option_twips[static_cast<std::size_t>(i)];
        option->setGeometry(twips.rect(r.left, r.top, r.width, r.height));
        // A stored period outside 0-3 selects no option.
        option->setChecked(i == static_cast<int>(period));
        // i is captured by value so each option reports its own period; choose_ is empty outside
        // ask, so a click then does nothing.
        connect(option, &QRadioButton::clicked, this, [this, i] {
            if (choose_) choose_(static_cast<DisplayPeriod>(i));
        });
        pnew[static_cast<std::size_t>(i)] = option;
    }
    dok = new QPushButton(QStringLiteral("&OK"), this);
    dok->setObjectName(QStringLiteral("dok"));
    dok->setGeometry(twips.rect(dok_twips.left, dok_twips.top, dok_twips.width, dok_twips.height));
    dok->setDefault(true);
    connect(dok, &QPushButton::clicked, this, [this] { accept(); });
    setFixedSize(twips.px(window_width_twips), twips.px(window_height_twips));
}

void DisplayWindow::ask(const std::function<void(DisplayPeriod)>& choose) {
    choose_ = choose;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // rect() is in the window's own coordinates, so its centre is half the fixed size;
        // subtracting it puts the window's centre on the screen's centre.
        move(area.center() - rect().center());
    }
    exec();
    // After exec returns, the window keeps no copy of the caller's callback.
    choose_ = nullptr;
}

// Left empty so that Escape, which QDialog routes here, does not close the window.
void DisplayWindow::reject() {}

// Ignoring the event keeps the window open when the title bar's close is used.
void DisplayWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace climora

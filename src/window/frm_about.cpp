/*
 * Builds the About window at a fixed size from rectangles in twips: a drawn picture, a raised grey
 * panel of rich text, an OK button and a web button. OK accepts the dialog through close_about.
 * The web button only runs the callback given to the constructor, so what a click does and how a
 * failure is reported belong to the caller. open_in_browser is the free function that hands an
 * address to QDesktopServices and passes back whether the request was made.
 */
#include "window/frm_about.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <cmath>

#include "window/about_picture.h"
#include "window/layout.h"
#include "window/twips.h"

namespace climora {
namespace {

// The window and its controls, in twips (left, top, width, height).
constexpr double about_width_twips = 7035, about_height_twips = 3585;
// Each rectangle is left, top, width, height in twips; the place lambda in the constructor
// converts and applies it.
constexpr UnitRect image_twips{120, 120, 2700, 3000};
constexpr UnitRect panel_twips{2880, 120, 4095, 1815};
constexpr UnitRect ok_twips{4440, 2040, 975, 495};
constexpr UnitRect visit_twips{120, 3180, 2715, 315};

const QColor about_background(255, 255, 128);
const QColor panel_face(192, 192, 192);

constexpr const char* about_text =
    "<p><b><big>CLIMORA</big></b></p>"
    "<p>Climora comes to you free from Orvanta. Share it with your friends!</p>"
    "<p>Visit Orvanta's web site to see our other software.</p>";

QFont button_font() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

}  // namespace

// The result is QDesktopServices::openUrl's, so false means the system did not take the request.
bool open_in_browser(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

frmAbout::frmAbout(QWidget* owner, std::function<void()> visit_web_site)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      visit_web_site_(std::move(visit_web_site)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ClimoraApp"));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, about_background);
    setPalette(back);

    const Twips twips(*this);
    // place holds twips by reference, which is fine as both live only through the constructor.
    auto place = [&twips](QWidget* w, const UnitRect& r) { w->setGeometry(twips.rect(r.left, r.top, r.width, r.height)); };
    setFixedSize(twips.px(about_width_twips), twips.px(about_height_twips));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    place(image, image_twips);
    // The picture is made after place has sized the label, so it matches the label's size, and at
    // the device pixel ratio so it stays sharp on high-density screens.
    image->setPixmap(about_picture(image->size(), devicePixelRatioF()));
    image->setAccessibleName(QStringLiteral("Climora's picture: a sky over a blue panel with a small weather chart"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    QPalette face = panel->palette();
    face.setColor(QPalette::Window, panel_face);
    panel->setPalette(face);
    place(panel, panel_twips);
    auto* text = new QLabel(QString::fromLatin1(about_text), panel);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setPointSizeF(10);
    text->setFont(comic);
    // The text label is a child of the panel, so this geometry is in panel coordinates; it is only
    // right because place has already sized the panel, and it leaves 6 pixels at the sides and 4
    // at the top and bottom.
    text->setGeometry(panel->rect().adjusted(6, 4, -6, -4));

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(button_font());
    ok->setDefault(true);
    place(ok, ok_twips);
    // Going through close_about gives the button and any direct caller the same path out.
    connect(ok, &QPushButton::clicked, this, [this] { close_about(); });

    auto* visit = new QPushButton(QStringLiteral("&Visit Orvanta's Web Site"), this);
    visit->setObjectName(QStringLiteral("Command2"));
    visit->setFont(button_font());
    place(visit, visit_twips);
    connect(visit, &QPushButton::clicked, this, [this] {
        // With no callback the button does nothing; either way the window stays open.
        if (visit_web_site_) visit_web_site_();
    });

    // Centred on the screen, not on the main window.
    if (const QScreen* on = owner ? owner->screen() : screen()) move(on->geometry().center() - rect().center());
}

// accept ends a modal exec with Accepted.
void frmAbout::close_about() { accept(); }

}  // namespace climora

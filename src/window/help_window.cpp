#include "window/help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace climora {

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Climora Help"));
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // A reader hears the page's words through the browser's text; its name says what they are.
    browser_->setAccessibleName(QStringLiteral("Help page"));
    // Links to other sites go to the system's browser; links inside the page stay here.
    browser_->setOpenExternalLinks(true);

    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    contents->setObjectName(QStringLiteral("helpContents"));
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("C&lose"), this);
    close->setObjectName(QStringLiteral("helpClose"));
    connect(contents, &QPushButton::clicked, this, [this] { browser_->scrollToAnchor(QLatin1String(help_contents_anchor)); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(820, 660);
}

void HelpWindow::show_contents(const QString& path) {
    // The page is normally the one compiled into the program (":/..."), which the browser reads as qrc:.
    const QUrl page = path.startsWith(QLatin1String(":/")) ? QUrl(QLatin1String("qrc") + path)
                                                           : QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // Each request reads the page afresh, so a help file replaced meanwhile shows as it is now.
    if (browser_->source() == page) browser_->reload();
    else browser_->setSource(page);
    show();
    raise();
    activateWindow();
    browser_->scrollToAnchor(QLatin1String(help_contents_anchor));
}

}  // namespace climora

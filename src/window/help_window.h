#pragma once
// The program's help window: the help page compiled into the program, shown in a browser of ours that
// opens at the page's contents.
#include <QDialog>

class QTextBrowser;

namespace climora {

// The anchor of the help page's table of contents.
inline constexpr const char* help_contents_anchor = "contents";

class HelpWindow final : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows the page at path (a file, or a resource path starting ":/"), scrolled to its contents, and brings the window to the front.
    void show_contents(const QString& path);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace climora

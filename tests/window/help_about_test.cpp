// The Help menu: the help window at its contents, a missing help file, and the About window.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "platform/folders.h"
#include "session/help_texts.h"
#include "window/frm_about.h"
#include "window/help_window.h"
#include "tests/support/window_fixture.h"

namespace climora::test {
namespace {

// The help page as kept in the source tree's resources folder, reached from the test data folder;
// HelpTest copies it beside the window, and the HelpPage test reads it straight from there.
const QString shipped_help_page = QStringLiteral(CLIMORA_TEST_DATA "/../../resources/climora-help.html");

// help_window searches the main window's children, so it gives null until help has actually been
// shown.
class HelpTest : public WindowTest {
protected:
    HelpWindow* help_window() const { return window->findChild<HelpWindow*>(); }
    // The page is copied into the fixture's folder under the name the window looks for there;
    // QFile::copy returns false if the copy cannot be made, and the test then stops.
    void install_help_page() { ASSERT_TRUE(QFile::copy(shipped_help_page, dir.filePath("climora-help.html"))); }
};

TEST_F(HelpTest, MissingHelpFileGivesAClearMessageFromEveryWayIn) {
    start();
    // The two ways in to help are the Help Contents menu item and the cmdTool7 toolbar button;
    // each must report the missing page in the same way.
    const std::function<void()> ways_in[] = {
        [this] { control<QAction>("mnuHelpContents")->trigger(); },
        [this] { control<QToolButton>("cmdTool7")->click(); },
    };
    for (const auto& open_help : ways_in) {
        // The message list is cleared and one OK is queued each round, so the size check counts
        // only the message from this way in.
        dialogs.messages.clear();
        dialogs.answers.push_back(Answer::ok);
        open_help();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const ShownMessage& shown = dialogs.messages.front();
        EXPECT_EQ(shown.title, "Climora Help");
        EXPECT_NE(shown.text.find(path("climora-help.html")), std::string::npos) << shown.text;
        EXPECT_EQ(shown.icon, Icon::exclamation);
        EXPECT_EQ(shown.buttons, Buttons::ok);
        // A missing page must not leave a help window behind.
        EXPECT_EQ(help_window(), nullptr);
    }
}

TEST_F(HelpTest, HelpOpensAtItsContentsEveryTime) {
    install_help_page();
    start();
    control<QAction>("mnuHelpContents")->trigger();
    ASSERT_NE(help_window(), nullptr);
    EXPECT_TRUE(help_window()->isVisible());
    QTextBrowser* browser = help_window()->browser();
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(dir.filePath("climora-help.html")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Contents")));
    // The scroll position the page opens at is taken as the place of its contents.
    const int at_contents = browser->verticalScrollBar()->value();

    // Read further down, then ask for help again: the window is back at the contents.
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    // This confirms the bar really moved, so the check below proves a jump back to the contents.
    ASSERT_NE(browser->verticalScrollBar()->value(), at_contents);
    control<QToolButton>("cmdTool7")->click();
    EXPECT_EQ(browser->verticalScrollBar()->value(), at_contents);
    // Asking for help a second time reuses the window rather than adding one.
    EXPECT_EQ(window->findChildren<HelpWindow*>().size(), 1);
}

TEST_F(HelpTest, TheProgramCarriesItsHelpPage) {
    // With help_file set before start, the window reads the page built into the program, so its
    // source is the qrc URL.
    help_file = help_page_resource;
    start();
    control<QAction>("mnuHelpContents")->trigger();
    ASSERT_NE(help_window(), nullptr);
    EXPECT_EQ(help_window()->browser()->source(), QUrl(QStringLiteral("qrc:/climora/climora-help.html")));
    EXPECT_TRUE(help_window()->browser()->toPlainText().contains(QStringLiteral("Weather Plots")));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HelpTest, AResourceThatCannotBeReadGivesTheMissingFileMessage) {
    // A resource path that does not exist is reported like a missing file: the message names the
    // path and no window opens.
    help_file = ":/climora/no-such-page.html";
    start();
    dialogs.answers.push_back(Answer::ok);
    control<QAction>("mnuHelpContents")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages.front().text.find(help_file), std::string::npos);
    EXPECT_EQ(help_window(), nullptr);
}

// The page's HTML is rendered to plain text and searched for each command, key, extension and
// settings file name.
TEST(HelpPage, DescribesEveryCommandKeyAndFile) {
    QFile page(shipped_help_page);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QTextBrowser browser;
    browser.setHtml(QString::fromUtf8(page.readAll()));
    const QString text = browser.toPlainText();
    const char* topics[] = {
        "New Weather File", "Open Weather File", "Save Weather File", "Save Weather File As",
        "Edit Weather File", "Weather Plots", "Monthly Summary Plots", "Monthly Summary Table",
        "Exit", "Compare", "Display", "Print", "Ctrl+O", "Ctrl+S", "Ctrl+A", "F1", "Tab",
        "Shift+Tab", "Page Up", "Page Down", "Enter", ".ftw", "climor35.ini", "About",
    };
    for (const char* topic : topics) EXPECT_TRUE(text.contains(QLatin1String(topic))) << topic;
    // The first readAll left the file at its end, so it is rewound first; the raw HTML is searched
    // because plain text drops the contents anchor's name attribute.
    EXPECT_TRUE(page.seek(0));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("name=\"contents\"")));
}

// visit() hands frmAbout a callback that only counts, so the web button can be checked without
// opening anything.
class AboutTest : public ::testing::Test {
protected:
    int visits = 0;
    std::function<void()> visit() {
        return [this] { ++visits; };
    }
    static QPushButton* button(frmAbout& about, const char* name) {
        return about.findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

TEST_F(AboutTest, WindowLooksAsDesigned) {
    frmAbout about(nullptr, visit());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About ClimoraApp"));
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(255, 255, 128));
    // The designed size is in twips, at 1440 per logical inch. At 96 dpi, 7035 twips give 7035 ×
    // 96 / 1440 = 469 px of width, and 3585 give 239 px of height.
    const double px_per_twip = about.logicalDpiX() / 1440.0;
    EXPECT_EQ(about.size(), QSize(static_cast<int>(std::lround(7035 * px_per_twip)),
                                  static_cast<int>(std::lround(3585 * px_per_twip))));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_NE(button(about, "Command1"), nullptr);
    EXPECT_EQ(button(about, "Command1")->text(), QStringLiteral("&OK"));
    ASSERT_NE(button(about, "Command2"), nullptr);
    EXPECT_EQ(button(about, "Command2")->text(), QStringLiteral("&Visit Orvanta's Web Site"));
    const auto* image = about.findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->pixmap().isNull());
}

// Two clicks on the web button give two visits, and the window stays open; only OK hides it.
TEST_F(AboutTest, TheWebButtonVisitsAndTheWindowStays) {
    frmAbout about(nullptr, visit());
    about.show();
    button(about, "Command2")->click();
    button(about, "Command2")->click();
    EXPECT_EQ(visits, 2);
    EXPECT_TRUE(about.isVisible());
    button(about, "Command1")->click();
    EXPECT_FALSE(about.isVisible());
}

// The timer fires inside the About window's modal loop. It records the caption and modality,
// presses the web button, whose failing opener raises an error answered by the queued OK, and then
// presses OK.
TEST_F(HelpTest, AboutMenuShowsTheAboutWindowModallyWithTheWindowsDialogs) {
    start();
    // Because the opener reports failure, the web button gives the on-line access error instead of
    // a browser.
    window->set_url_opener([](const std::string&) { return false; });
    dialogs.answers.push_back(Answer::ok);
    QString caption;
    bool was_modal = false;
    QTimer::singleShot(0, window.get(), [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // If nothing modal is showing when the timer fires, nothing is recorded, and the caption
        // check fails instead of crashing.
        if (!modal) return;
        caption = modal->windowTitle();
        was_modal = modal->isModal();
        modal->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        modal->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    control<QAction>("mnuHelpAbout")->trigger();
    EXPECT_EQ(caption, QStringLiteral("About ClimoraApp"));
    EXPECT_TRUE(was_modal);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.front().title, "On-Line Access Error");
    EXPECT_EQ(dialogs.messages.front().text, online_error_text(maker_web_address));
    EXPECT_EQ(window->findChild<frmAbout*>(), nullptr);  // gone once OK was pressed
}

}  // namespace
}  // namespace climora::test

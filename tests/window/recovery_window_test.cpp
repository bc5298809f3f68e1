// Recovery copies in the real window: when the copy is written and removed, what is offered when a year
// is opened or the program starts, a file changed on disk, an unreadable copy, two windows on one year.
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <fstream>

#include "files/file_io.h"
#include "files/recovery_copy.h"
#include "files/year_file.h"
#include "tests/support/window_fixture.h"
#include "tests/support/window_seam.h"

namespace climora {
namespace {

std::string fixture(const std::string& name) { return std::string(CLIMORA_TEST_DATA) + "/" + name; }

// Gives the full paths of the .rcv files found directly in the folder, plain files only.
std::vector<std::string> copies_in(const std::string& folder) {
    QStringList names = QDir(QString::fromStdString(folder)).entryList({QStringLiteral("*.rcv")}, QDir::Files);
    std::vector<std::string> out;
    for (const QString& n : names) out.push_back(folder + "/" + n.toStdString());
    return out;
}

// Each test works on mine.ftw, a copy of seattle-2013.ftw, with recovery copies kept in
// state/climora under the test folder. SetUp starts no window; type_a_high or the test itself does
// that.
class RecoveryWindow : public test::WindowTest {
protected:
    std::string year_path;

    void SetUp() override {
        recovery_dir = path("state/climora");
        year_path = path("mine.ftw");
        ASSERT_TRUE(QFile::copy(QString::fromStdString(fixture("seattle-2013.ftw")), QString::fromStdString(year_path)));
    }
    // Opens the year at start on 10 January, types a high into day 10 on the edit screen, stores it
    // with Enter and leaves the screen; then lets the recovery timer tick once.
    void type_a_high(const std::string& value = "77.7") {
        // The window is started only when none is open, so a later call types into the same
        // window.
        if (!window) start(year_path, {1, 10, 2013});
        window->do_command(Command::edit);
        settle();
        auto* box = control<QLineEdit>("edit_text0");
        // The existing high is selected so that the typed characters replace it rather than add to
        // it.
        box->selectAll();
        for (const char c : value) {
            // Each character is sent as a key press carrying its text, as typing would.
            QKeyEvent press(QEvent::KeyPress, c, Qt::NoModifier, QString(QChar(c)));
            QCoreApplication::sendEvent(box, &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        click("edit_done1");
        tick();
    }
    // tick does the recovery timer's work at once: it keeps a copy if the year changed, then
    // flushes it, so the copy is on disk when the folder is listed.
    void tick() {
        test::WindowSeam::session(*window).keep_recovery_copy_if_changed();
        test::WindowSeam::session(*window).recovery().flush();
    }
    std::vector<std::string> copies() const { return copies_in(recovery_dir); }
    // The fixture's day 10 high is "3.3". A failed read gives "(unreadable)", so any comparison
    // with it fails visibly.
    std::string high_of_day_10_on_disk() const {
        const Result<YearData> read = read_year_file(year_path);
        return read ? read->day_high[10] : "(unreadable)";
    }
};

// Each case starts a fresh window with one typed high and one copy, applies an action, and checks
// whether the copy remains.
TEST_F(RecoveryWindow, TheCopyLivesWhileChangesAreAtStakeAndGoesWhenTheyAreSettled) {
    struct Case {
        const char* rule;
        std::function<void()> settle_it;
        bool copy_stays;
    };
    // The copy stays only while typed changes are still unsaved in the window: when nothing else
    // happened, after a cancelled Open, and after a cancelled exit. It goes when the changes are
    // saved, answered No, replaced by another file or undone.
    const Case cases[] = {
        {"typed, nothing else", [] {}, true},
        {"saved", [this] { window->save_from_menu(); }, false},
        {"New, No", [this] {
             dialogs.answers = {Answer::no};
             window->do_command(Command::new_file);
         }, false},
        {"Open, No, then the dialog cancelled: still unsaved in memory, so kept again at the next tick",
         [this] {
             dialogs.answers = {Answer::no};
             dialogs.paths = {std::nullopt};
             window->do_command(Command::open);
             // The No removes the copy at once; the tick writes it again because the year in
             // memory still differs from the file.
             EXPECT_TRUE(copies().empty()) << "removed by the No";
             tick();
         }, true},
        {"Open another, No", [this] {
             dialogs.answers = {Answer::no};
             dialogs.paths = {fixture("seattle-2012.ftw")};
             window->do_command(Command::open);
             tick();
         }, false},
        {"exit, Yes", [this] {
             dialogs.answers = {Answer::yes};
             window->do_command(Command::exit);
         }, false},
        {"exit, No", [this] {
             dialogs.answers = {Answer::no};
             window->do_command(Command::exit);
         }, false},
        {"exit, Cancel", [this] {
             dialogs.answers = {Answer::cancel};
             window->do_command(Command::exit);
         }, true},
        {"undone to the file's text: nothing at stake", [this] {
             window->do_command(Command::edit);
             settle();
             QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
             QCoreApplication::sendEvent(control<QLineEdit>("edit_text0"), &undo);
             click("edit_done1");
             tick();
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        window.reset();
        type_a_high();
        ASSERT_EQ(copies().size(), 1u);
        c.settle_it();
        EXPECT_EQ(copies().size(), c.copy_stays ? 1u : 0u);
        // Every queued answer must have been used by the prompts the case raised.
        EXPECT_TRUE(dialogs.answers.empty());
        // Leftover copies are deleted so the next case starts with exactly one.
        for (const std::string& copy : copies()) std::remove(copy.c_str());
        // Saving writes 77.7 into mine.ftw, so the file is put back whenever it is missing or
        // changed; each case then starts from 3.3.
        if (!QFile::exists(QString::fromStdString(year_path)) || high_of_day_10_on_disk() != "3.3") {
            QFile::remove(QString::fromStdString(year_path));
            QFile::copy(QString::fromStdString(fixture("seattle-2013.ftw")), QString::fromStdString(year_path));
        }
    }
}

TEST_F(RecoveryWindow, EnteringAndLeavingTheEditScreenWritesNoCopy) {
    start(year_path, {1, 10, 2013});
    window->do_command(Command::edit);
    settle();
    click("edit_done1");
    tick();
    // Only visiting the edit screen leaves is_saved false, yet no copy is written, because the
    // year itself did not change.
    EXPECT_FALSE(window->session().year().is_saved);
    EXPECT_TRUE(copies().empty());
}

TEST_F(RecoveryWindow, OpeningAYearWithACopyOffersRestoreDiscardOrLater) {
    type_a_high();
    window.reset();  // as a killed program: the copy stays, its lock goes
    ASSERT_EQ(copies().size(), 1u);

    // Later: the file as it is, the copy kept.
    dialogs.answers = {Answer::later};
    // Later opens the file as it is on disk and leaves the copy in place.
    start(year_path, {1, 10, 2013});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const test::ShownMessage& offer = dialogs.messages[0];
    EXPECT_EQ(offer.title, "Recovered Changes");
    EXPECT_EQ(offer.buttons, Buttons::restore_discard_later);
    // An rfind from position 0 that returns 0 means the text begins with this prefix.
    EXPECT_EQ(offer.text.rfind("Unsaved changes to " + year_path + " from ", 0), 0u) << offer.text;
    EXPECT_NE(offer.text.find(" were recovered. Restore them?"), std::string::npos);
    EXPECT_EQ(offer.text.find("changed on disk"), std::string::npos);
    EXPECT_EQ(window->session().year().day_high[10], "3.3");
    EXPECT_TRUE(window->session().year().is_saved);
    EXPECT_EQ(copies().size(), 1u);

    // Restore, through Open: the typed year, unsaved, under its own name; Save writes it and clears the copy.
    dialogs.answers = {Answer::restore};
    dialogs.paths = {year_path};
    // Opening the same path through Open raises the offer again, and Restore is taken this time.
    window->do_command(Command::open);
    EXPECT_EQ(window->session().year().day_high[10], "77.7");
    EXPECT_FALSE(window->session().year().is_saved);
    EXPECT_EQ(window->windowTitle().toStdString(), "Climora, Current File: MINE");
    tick();
    EXPECT_EQ(copies().size(), 1u) << "the restored copy is the window's own now";
    window->save_from_menu();
    EXPECT_EQ(high_of_day_10_on_disk(), "77.7");
    EXPECT_TRUE(copies().empty());

    // Discard deletes it and opens the file.
    type_a_high("12");
    window.reset();
    dialogs.answers = {Answer::discard};
    start(year_path, {1, 10, 2013});
    EXPECT_EQ(window->session().year().day_high[10], "77.7");
    EXPECT_TRUE(copies().empty());
}

TEST_F(RecoveryWindow, StartingWithoutAFileOffersCopiesOfAnyYearAndOfAnUnnamedOne) {
    type_a_high();
    window.reset();
    dialogs.answers = {Answer::restore};
    // With no file named at start, copies of any year are offered; a restored copy brings back its
    // year's path.
    start("", {1, 10, 2013});
    EXPECT_EQ(window->session().year().day_high[10], "77.7");
    EXPECT_EQ(window->session().year().file_path, year_path);
    EXPECT_FALSE(window->session().year().is_saved);

    // A new year, typed into and never named, comes back as NEW.
    dialogs.answers = {Answer::no};
    // No drops the restored changes; new_done accepts the year offered on the new-file screen.
    window->do_command(Command::new_file);
    click("new_done");
    type_a_high("5");
    ASSERT_EQ(copies().size(), 1u);
    // A year that was never named has a copy whose file name carries unnamed-new-year.
    EXPECT_NE(copies()[0].find("unnamed-new-year"), std::string::npos);
    window.reset();
    dialogs.answers = {Answer::restore};
    start("", {1, 10, 2013});
    EXPECT_NE(dialogs.messages.back().text.find("Unsaved changes to a new year (2013) from "), std::string::npos);
    EXPECT_EQ(window->session().year().file_name, "NEW");
    EXPECT_EQ(window->session().year().day_high[10], "5");
}

TEST_F(RecoveryWindow, AFileChangedOnDiskSinceTheChangesBeganIsNamedInTheOffer) {
    type_a_high();
    window.reset();
    {
        // Appending a line end changes the file after its changes began, and the offer then says
        // so.
        std::ofstream changed(year_path, std::ios::app);
        changed << "\r\n";
    }
    dialogs.answers = {Answer::later};
    start(year_path, {1, 10, 2013});
    EXPECT_NE(dialogs.messages.at(0).text.find("The file has changed on disk since these changes began"),
              std::string::npos)
        << dialogs.messages.at(0).text;
}

TEST_F(RecoveryWindow, AnUnreadableCopyIsNamedKeptAndNeverUsed) {
    type_a_high();
    window.reset();
    const std::string copy = copies().at(0);
    // The copy is overwritten with a header line and a broken path line. The window names the
    // copy, opens the file unchanged and leaves the copy on disk.
    std::ofstream(copy, std::ios::trunc) << "Climora recovery copy 1\npath garbage";
    dialogs.answers = {Answer::ok};
    start(year_path, {1, 10, 2013});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("The recovery copy " + copy + " cannot be read"), std::string::npos)
        << dialogs.messages[0].text;
    EXPECT_EQ(window->session().year().day_high[10], "3.3");
    EXPECT_TRUE(window->session().year().is_saved);
    EXPECT_EQ(copies(), std::vector<std::string>{copy});
}

TEST_F(RecoveryWindow, TwoWindowsOnOneYearKeepTheirOwnCopiesAndLeaveTheOthers) {
    type_a_high("1");
    // Moving the window into first keeps it open while window is null, so the next type_a_high
    // starts a second window on the same year.
    std::unique_ptr<frmWeather> first = std::move(window);
    // The second finds the first's copy in use: no offer.
    type_a_high("2");
    // No offer is made, because the first window's copy is in use.
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(copies().size(), 2u);
    // The second saves: only its own copy goes.
    window->save_from_menu();
    ASSERT_EQ(copies().size(), 1u);
    // The one copy left belongs to the first window.
    EXPECT_EQ(copies()[0], test::WindowSeam::session(*first).recovery().own_copy_path());
    // The first exits without saving: its copy goes, the file keeps the second's save.
    dialogs.answers = {Answer::no};
    // Exiting with No drops the first window's changes along with its copy.
    first->do_command(Command::exit);
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(high_of_day_10_on_disk(), "2");
}

}  // namespace
}  // namespace climora

// Loading, replacing and removing the compare year from the summary table's Compare button.
#include <QApplication>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>
#include <fstream>
#include <functional>

#include "window/canvas_widget.h"
#include "window/compare_window.h"
#include "tests/support/window_fixture.h"

namespace climora::test {
namespace {

// CLIMORA_TEST_DATA is set at build time. The leap year 2012 has 366 days and 2013 has 365, so the
// tests tell the two loads apart by cmp_day_count.
const std::string data_dir = CLIMORA_TEST_DATA;
const std::string seattle_2012 = data_dir + "/seattle-2012.ftw";
const std::string seattle_2013 = data_dir + "/seattle-2013.ftw";

// The compare window's caption, colour and buttons as it shows.
void check_compare_window_layout(const CompareWindow* w) {
    EXPECT_EQ(w->windowTitle(), "Compare File");
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 128, 128));
    EXPECT_TRUE(w->font().bold());
    // The window has no close-button hint in its flags, so the tests dismiss it with its buttons,
    // Escape or reject().
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    // There are 1440 twips to an inch, so px is pixels per twip. At 96 dpi px is 1/15, so a width
    // of 2175 twips rounds to 145 px and a height of 495 to 33 px.
    const double px = w->logicalDpiX() / 1440.0;
    auto twips = [px](double t) { return static_cast<int>(std::lround(t * px)); };
    struct Expected {
        const char* name;
        const char* caption;
        QRect twip_rect;
    };
    // QRect keeps x, y, width and height here. Each is converted and rounded on its own, as the
    // layout is expected to be built, rather than scaling the finished rectangle.
    for (const Expected& e : {Expected{"n_compare", "&New Compare File", {240, 120, 2175, 495}},
                              Expected{"r_compare", "&Remove Compare File", {240, 720, 2175, 495}},
                              Expected{"c_compare", "&Cancel", {840, 1440, 972, 372}}}) {
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(e.name));
        ASSERT_NE(b, nullptr) << e.name;
        EXPECT_EQ(b->text().toStdString(), e.caption);
        EXPECT_EQ(b->geometry(), QRect(twips(e.twip_rect.x()), twips(e.twip_rect.y()), twips(e.twip_rect.width()),
                                       twips(e.twip_rect.height())))
            << e.name;
        // Every button must lie wholly inside the window's client rectangle, not only at its
        // expected place.
        EXPECT_TRUE(w->rect().contains(b->geometry())) << e.name;
    }
    EXPECT_EQ(w->size(), QSize(twips(2670), twips(1920)));
}

class CompareYearWindow : public WindowTest {
protected:
    // The Compare button "summ_comp" is on the summary table, so each test starts there. settle()
    // lets the queued events of the command run first.
    void SetUp() override {
        start();
        window->do_command(Command::summary_table);
        settle();
    }

    // This is null until the compare window is first made; the last test checks that.
    CompareWindow* compare_window() const { return control<CompareWindow>("compare"); }
    std::string caption() const { return window->windowTitle().toStdString(); }

    // Answers the compare window with one of its buttons (or Escape) once it is shown modally. When it
    // never shows, the answer is not given and shown_ stays false.
    void when_compare_window_shows(std::function<void(CompareWindow&)> answer) {
        shown_ = false;
        // The zero-delay timer is queued before the click. It then runs inside the event loop that
        // the modal compare window spins, while that window is up. Because window.get() is the
        // context object, Qt drops the call if the main window is gone first.
        QTimer::singleShot(0, window.get(), [this, answer] {
            CompareWindow* w = compare_window();
            // If the click went to the file dialog instead, the timer fires later with the compare
            // window absent or hidden. The answer is then skipped and shown_ stays false.
            if (!w || !w->isVisible()) return;
            shown_ = true;
            answer(*w);
        });
    }
    void press_in_compare_window(const char* button) {
        when_compare_window_shows([button](CompareWindow& w) {
            // The name picks the answer, e.g. "n_compare" for a new file, "r_compare" for Remove,
            // "c_compare" for Cancel.
            w.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    }

    // Presses Compare and reads whether the compare window, if it shows, offers Remove; then cancels it.
    // Without a compare year the button goes to the file dialog, which is cancelled.
    bool remove_offered() {
        bool offered = false;
        when_compare_window_shows([&offered](CompareWindow& w) {
            offered = w.findChild<QPushButton*>(QStringLiteral("r_compare"))->isEnabled();
            w.reject();
        });
        // In that case the button opens the file dialog. A queued nullopt cancels it, so nothing
        // is loaded by this probe.
        if (!window->session().compare().has_compare) dialogs.paths.push_back(std::nullopt);
        click("summ_comp");
        // offered can only turn true inside the answer, so shown_ also records whether the window
        // was reached.
        return shown_ && offered;
    }

    // Loads a compare year by the Compare button while none is loaded.
    void load_first(const std::string& path) {
        // With no compare year the button opens the file dialog directly, and this queued path
        // answers it.
        dialogs.paths.push_back(path);
        click("summ_comp");
    }

    bool shown_ = false;
};

TEST_F(CompareYearWindow, WithoutACompareYearTheButtonGoesStraightToTheFileDialog) {
    when_compare_window_shows([](CompareWindow& w) { w.reject(); });
    load_first(seattle_2012);
    // The answer queued above never ran, so no compare window appeared on the first load.
    EXPECT_FALSE(shown_);
    ASSERT_EQ(dialogs.file_requests.size(), 1u);
    EXPECT_EQ(dialogs.file_requests[0].title, "Load Compare File");
    EXPECT_EQ(dialogs.file_requests[0].filter, "Weather Files (*.ftw)");
    EXPECT_EQ(dialogs.file_requests[0].preset, "*.ftw");

    // has_compare is compared as a number: 1 while a compare year is loaded, 0 after removal.
    EXPECT_EQ(window->session().compare().has_compare, 1);
    EXPECT_EQ(window->session().compare().cmp_name, "seattle-2012");
    EXPECT_EQ(window->session().compare().cmp_year, 2012);
    EXPECT_EQ(window->session().compare().cmp_day_count, 366);
    EXPECT_EQ(caption(), "Climora, Current File: NEW, Compare File: seattle-2012");
    EXPECT_TRUE(remove_offered());
}

TEST_F(CompareYearWindow, NewCompareFileReplacesTheLoadedOneAndItsCaption) {
    load_first(seattle_2012);
    dialogs.paths.push_back(data_dir + "/seattle-2013");  // a name without .ftw gets it
    // The answer must be queued before the click, because click() does not return until the modal
    // window closes.
    press_in_compare_window("n_compare");
    click("summ_comp");
    EXPECT_TRUE(shown_);
    EXPECT_EQ(window->session().compare().cmp_name, "seattle-2013");
    EXPECT_EQ(window->session().compare().cmp_day_count, 365);
    EXPECT_EQ(caption(), "Climora, Current File: NEW, Compare File: seattle-2013");
    EXPECT_EQ(compare_window()->compare_choice(), CompareChoice::new_file);
    EXPECT_FALSE(compare_window()->isVisible());
}

TEST_F(CompareYearWindow, RemoveDropsTheCompareYearAndItsCaptionPart) {
    load_first(seattle_2012);
    press_in_compare_window("r_compare");
    click("summ_comp");
    EXPECT_TRUE(shown_);
    EXPECT_EQ(window->session().compare().has_compare, 0);
    EXPECT_EQ(caption(), "Climora, Current File: NEW");
    // Still one request, from load_first: Remove asks for no file.
    EXPECT_EQ(dialogs.file_requests.size(), 1u);
    EXPECT_FALSE(remove_offered());
}

TEST_F(CompareYearWindow, CancelAndEscapeChangeNothing) {
    load_first(seattle_2012);
    press_in_compare_window("c_compare");
    click("summ_comp");
    EXPECT_TRUE(shown_);
    when_compare_window_shows([](CompareWindow& w) {
        // Escape goes to the window as a key event and is expected to end it with the same cancel
        // choice as the button.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &escape);
    });
    click("summ_comp");
    EXPECT_TRUE(shown_);
    EXPECT_EQ(compare_window()->compare_choice(), CompareChoice::cancel);
    EXPECT_EQ(window->session().compare().has_compare, 1);
    EXPECT_EQ(caption(), "Climora, Current File: NEW, Compare File: seattle-2012");
    EXPECT_EQ(dialogs.file_requests.size(), 1u);
}

TEST_F(CompareYearWindow, CancelledDialogOrUnreadableFileLeavesTheLoadedYearAsItWas) {
    load_first(seattle_2012);
    const std::string damaged = path("damaged.ftw");
    // The file is written into the test's temporary folder and is left for the reader to reject.
    std::ofstream(damaged) << " 2011 \r\n\"10\",\"2\",0,\"\"\r\n";
    // The three tries are a cancelled dialog, the written file, and a path that was never created.
    for (const std::optional<std::string>& choice :
         {std::optional<std::string>{}, std::optional<std::string>{damaged}, std::optional<std::string>{path("none.ftw")}}) {
        dialogs.paths.push_back(choice);
        press_in_compare_window("n_compare");
        click("summ_comp");
        EXPECT_EQ(window->session().compare().has_compare, 1);
        EXPECT_EQ(window->session().compare().cmp_name, "seattle-2012");
        EXPECT_EQ(window->session().compare().cmp_year, 2012);
        // An unchanged cmp_high value shows the old year's data was kept, not just its name.
        EXPECT_EQ(window->session().compare().cmp_high[1], "12.8");
        EXPECT_EQ(caption(), "Climora, Current File: NEW, Compare File: seattle-2012");
        EXPECT_TRUE(remove_offered());
    }
    // None of these three failures may show a message box.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CompareYearWindow, FailedFirstLoadLeavesNoCompareYear) {
    // A nullopt path cancels the dialog opened by the first click.
    dialogs.paths.push_back(std::nullopt);
    click("summ_comp");
    EXPECT_EQ(window->session().compare().has_compare, 0);
    EXPECT_EQ(caption(), "Climora, Current File: NEW");
    EXPECT_FALSE(remove_offered());
}

TEST_F(CompareYearWindow, ReadingAWeatherFileDropsTheCompareYear) {
    load_first(seattle_2012);
    // summ_done leaves the summary table before the Open command is given.
    click("summ_done");
    dialogs.paths.push_back(seattle_2013);
    window->do_command(Command::open);
    settle();
    EXPECT_EQ(window->session().compare().has_compare, 0);
    // The current file's name shows in capitals, while the compare name keeps its case.
    EXPECT_EQ(caption(), "Climora, Current File: SEATTLE-2013");
    // The summary table is opened again because remove_offered() clicks its Compare button.
    window->do_command(Command::summary_table);
    settle();
    EXPECT_FALSE(remove_offered());
}

TEST_F(CompareYearWindow, SaveAsAndNewKeepTheCompareYearAndItsCaptionPart) {
    load_first(seattle_2012);
    click("summ_done");
    dialogs.paths.push_back(path("mine.ftw"));
    // Save As changes only the current-file part of the caption.
    window->do_command(Command::save_as);
    EXPECT_EQ(caption(), "Climora, Current File: MINE, Compare File: seattle-2012");
    window->do_command(Command::new_file);
    settle();
    EXPECT_EQ(caption(), "Climora, Current File: NEW, Compare File: seattle-2012");
    EXPECT_EQ(window->session().compare().has_compare, 1);
}

TEST_F(CompareYearWindow, WindowCaptionColourAndButtonsInTwips) {
    // No compare window may exist before the Compare button has shown one.
    EXPECT_EQ(compare_window(), nullptr) << "the compare window is made when it is first needed";
    load_first(seattle_2012);
    when_compare_window_shows([](CompareWindow& w) {
        check_compare_window_layout(&w);
        w.reject();
    });
    click("summ_comp");
    EXPECT_TRUE(shown_);
}

}  // namespace
}  // namespace climora::test

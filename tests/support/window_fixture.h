#pragma once
// A main window on the offscreen platform with scripted dialogs, a fixed today and its settings in a
// temporary folder.
#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "window/frm_weather.h"
#include "tests/support/recording_printers.h"
#include "tests/support/scripted_dialogs.h"

namespace climora::test {

// Each working screen: the command that opens it and the OK button that leaves it.
struct WorkingScreen {
    Command command;
    const char* ok;
};
inline constexpr WorkingScreen working_screens[] = {{Command::new_file, "new_done"},
                                                    {Command::edit, "edit_done1"},
                                                    {Command::weather_plots, "plot_done1"},
                                                    {Command::summary_table, "summ_done"},
                                                    {Command::summary_plots, "plot_done1"}};

class WindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    RecordingPrinterSource printers;
    std::unique_ptr<frmWeather> window;
    std::string help_file;  // where the window looks for its help page; a file in the folder when empty
    std::string recovery_dir;  // where recovery copies go; empty keeps them off

    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    std::string settings_path() const { return path("climor35.ini"); }

    // Starts the window as the program would, opening command_line at start when it is not empty.
    void start(const std::string& command_line = "", Date today = {6, 15, 2013}) {
        StartOptions options;
        options.folders = {dir.path().toStdString(), settings_path(),
                           help_file.empty() ? path("climora-help.html") : help_file, recovery_dir};
        options.command_line = command_line;
        options.today = today;
        options.screen_size = QSize(1920, 1080);
        window = std::make_unique<frmWeather>(options, &dialogs, &printers);
        window->show();
        settle();
    }
    // Lets posted events (repaints, queued calls) run.
    void settle() {
        QCoreApplication::processEvents();
        if (window) window->flush_paint();
    }
    template <typename T>
    T* control(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // Clicks the named button and lets what it started run.
    void click(const char* name) {
        control<QPushButton>(name)->click();
        settle();
    }
};

}  // namespace climora::test

#pragma once
// The window's own state: which screen is up, what the last command was, and the values taken at start.
#include <string>

#include "data/calendar.h"

namespace climora {

// The eight commands of do_command, numbered in the order of the toolbar and the menus.
enum class Command { new_file = 1, open = 2, save_as = 3, edit = 4, weather_plots = 5, summary_table = 6, exit = 7,
                     summary_plots = 8 };

// The screen now up. A working screen carries the number of the command that opened it; open, save_as
// and exit stand only while those commands run.
enum class ScreenMode { idle = -1, new_file = 1, open = 2, save_as = 3, edit = 4, weather_plots = 5, summary_table = 6,
                        exit = 7, summary_plots = 8 };

// The screen a command puts up while it runs.
constexpr ScreenMode screen_of(Command command) { return static_cast<ScreenMode>(static_cast<int>(command)); }

enum class SaveAnswer { not_asked, yes, no, cancel };

struct ShellState {
    ScreenMode screen_mode = ScreenMode::idle;
    Command last_command = Command::save_as;
    bool paint_armed = true;
    SaveAnswer save_answer = SaveAnswer::not_asked;
    bool open_preset = false;
    std::string preset_path;
    bool redraw_mode = true;  // on: drawing persists and no paint requests come (the idle screen)
};

struct StartupValues {
    std::string app_dir;
    double base_font_size = 10;
    Date today;
    long today_jd = 0;
};

}  // namespace climora

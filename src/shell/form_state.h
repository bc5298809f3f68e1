#pragma once
// The window's own state: which screen is up, what the last command was, and the values taken at start.
#include <string>

#include "data/calendar.h"

namespace climora {

// screen_mode: the screen now up. The working screens carry the number of the command that opened them;
// 2, 3 and 7 stand only while those commands run.
namespace screen {
inline constexpr int idle = -1;
inline constexpr int new_file = 1;
inline constexpr int edit = 4;
inline constexpr int weather_plots = 5;
inline constexpr int summary_table = 6;
inline constexpr int summary_plots = 8;
}  // namespace screen

// The eight commands of do_command.
namespace command {
inline constexpr int new_file = 1, open = 2, save_as = 3, edit = 4, weather_plots = 5, summary_table = 6,
                     exit = 7, summary_plots = 8;
}  // namespace command

enum class SaveAnswer { not_asked, yes, no, cancel };

struct ShellState {
    int screen_mode = screen::idle;
    int last_command = command::save_as;
    bool paint_armed = true;
    SaveAnswer save_answer = SaveAnswer::not_asked;
    bool open_preset = false;
    std::string preset_path;
    bool redraw_mode = true;  // on: drawing persists and no paint requests come (the idle screen)
};

// display_period: the length of the weather plots' period.
namespace period {
inline constexpr int week = 0, month = 1, quarter = 2, year = 3;
}  // namespace period

struct StartupValues {
    std::string app_dir;
    double base_font_size = 10;
    Date today;
    long today_jd = 0;
};

}  // namespace climora

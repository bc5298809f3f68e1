#pragma once
// The shell's own state in a session: which screen is up, what the last command was, and the values
// taken at start.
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
constexpr ScreenMode screen_of(Command command) {
    switch (command) {
        case Command::new_file: return ScreenMode::new_file;
        case Command::open: return ScreenMode::open;
        case Command::save_as: return ScreenMode::save_as;
        case Command::edit: return ScreenMode::edit;
        case Command::weather_plots: return ScreenMode::weather_plots;
        case Command::summary_table: return ScreenMode::summary_table;
        case Command::exit: return ScreenMode::exit;
        case Command::summary_plots: return ScreenMode::summary_plots;
    }
    return ScreenMode::idle;
}

// Whether a command opens a working screen, which hides the menus and the toolbar.
constexpr bool opens_screen(Command command) {
    return command == Command::new_file || command == Command::edit || command == Command::weather_plots ||
           command == Command::summary_table || command == Command::summary_plots;
}

// The mouse button of a press on the canvas, numbered as the press event numbers them.
enum class MouseButton { left = 1, right = 2, middle = 4 };

// Whether a screen is one of the two plot screens.
constexpr bool on_plot_screen(ScreenMode mode) {
    return mode == ScreenMode::weather_plots || mode == ScreenMode::summary_plots;
}

struct ShellState {
    ScreenMode screen_mode = ScreenMode::idle;
    Command last_command = Command::save_as;
};

struct StartupValues {
    std::string app_dir;
    double base_font_size = 10;
    Date today;
    long today_jd = 0;
};

}  // namespace climora

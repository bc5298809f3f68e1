// The compare year of the main window: loading it whole, removing it, and the compare window.
#include <variant>

#include "data/file_names.h"
#include "data/year_file.h"
#include "shell/busy_pointer.h"
#include "shell/frm_weather.h"

namespace climora {
namespace {

const FileRequest load_compare_request{"Load Compare File", "Weather Files (*.ftw)", "*.ftw", "", false, false};

}  // namespace

void frmWeather::build_compare_window() { compare_window_ = new CompareWindow(this); }

bool frmWeather::load_compare() {
    compare_window_->hide();
    const std::optional<std::string> chosen = dialogs_->open_file(load_compare_request);
    if (!chosen) return false;  // a cancelled dialog reads nothing
    const NamedPath named = name_for_reading(*chosen);
    ReadResult result;
    {
        BusyPointer busy;
        result = read_year_file(named.path);
    }
    // A file that cannot be read whole is dropped without a word; the compare year in memory stays.
    const auto* data = std::get_if<YearData>(&result);
    if (!data) return false;
    compare_ = compare_from_year(*data, named.name);
    compare_window_->set_remove_enabled(true);
    update_caption();
    return true;
}

void frmWeather::remove_compare() {
    compare_.has_compare = 0;
    compare_window_->set_remove_enabled(false);
    compare_window_->hide();
    // Rebuilt from the names rather than cut at the first comma, which a file name may itself hold.
    update_caption();
}

CompareChoice frmWeather::show_compare_window() {
    compare_window_->set_remove_enabled(compare_.has_compare == 1);
    return compare_window_->ask();
}

}  // namespace climora

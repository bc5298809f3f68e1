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

CompareWindow& frmWeather::compare_window() {
    // Made on first use: most runs never show it, and start-up need not build it.
    if (!compare_window_) compare_window_ = new CompareWindow(this);
    return *compare_window_;
}

void frmWeather::close_compare_window() {
    if (compare_window_) compare_window_->hide();
}

bool frmWeather::load_compare() {
    close_compare_window();
    const std::optional<std::string> chosen = dialogs_->open_file(load_compare_request);
    if (!chosen) return false;  // a cancelled dialog reads nothing
    const NamedPath named = name_for_reading(*chosen);
    Result<YearData> result = Failure{};
    {
        BusyPointer busy;
        result = read_year_file(named.path);
    }
    // A file that cannot be read whole is dropped without a word; the compare year in memory stays.
    if (!result) return false;
    compare_ = compare_from_year(*result, named.name);
    update_caption();
    return true;
}

void frmWeather::remove_compare() {
    compare_.has_compare = false;
    close_compare_window();
    // Rebuilt from the names rather than cut at the first comma, which a file name may itself hold.
    update_caption();
}

CompareChoice frmWeather::show_compare_window() {
    // Remove is offered exactly while a compare year is loaded.
    compare_window().set_remove_enabled(compare_.has_compare);
    return compare_window().ask();
}

}  // namespace climora

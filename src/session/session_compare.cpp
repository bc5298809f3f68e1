// The compare year: loading it whole, removing it, and the compare window both Compare buttons offer.
#include "files/file_names.h"
#include "files/year_file.h"
#include "session/file_requests.h"
#include "session/session.h"

namespace climora {

Outcome Session::load_compare() {
    const std::optional<std::string> chosen = devices_.dialogs.open_file(load_compare_request);
    if (!chosen) return {.happened = Happened::cancelled};  // a cancelled dialog reads nothing
    const NamedPath named = name_for_reading(*chosen);
    Result<YearData> result = Failure{};
    {
        BusyWhile busy(devices_.windows);
        result = read_year_file(named.path);
    }
    // A file that cannot be read whole is dropped without a word; the compare year in memory stays.
    if (!result) return {.happened = Happened::failed, .reason = result.reason()};
    compare_ = compare_from_year(std::move(result).value(), named.name);
    return {.happened = Happened::opened};
}

void Session::remove_compare() { compare_.has_compare = false; }

CompareChoice Session::ask_compare_choice() {
    // Without a compare year the button goes straight to the file dialog; with one, the compare window
    // offers another file or its removal.
    if (!compare_.has_compare) return CompareChoice::new_file;
    return devices_.windows.ask_compare(compare_.has_compare);
}

Outcome Session::change_compare(CompareChoice choice) {
    switch (choice) {
        // A cancelled or failed load leaves the compare year as it was.
        case CompareChoice::new_file: return load_compare();
        case CompareChoice::remove: remove_compare(); return {.happened = Happened::done};
        case CompareChoice::cancel: break;
    }
    return {.happened = Happened::cancelled};
}

}  // namespace climora

// The compare year: loading it whole, removing it, and the compare window both Compare buttons offer.
#include "files/file_names.h"
#include "files/year_file.h"
#include "session/file_requests.h"
#include "session/session.h"

namespace climora {
bool Session::load_compare() {
    const std::optional<std::string> chosen = devices_.dialogs.open_file(load_compare_request);
    if (!chosen) return false;  // a cancelled dialog reads nothing
    const NamedPath named = name_for_reading(*chosen);
    Result<YearData> result = Failure{};
    {
        BusyWhile busy(devices_.windows);
        result = read_year_file(named.path);
    }
    // A file that cannot be read whole is dropped without a word; the compare year in memory stays.
    if (!result) return false;
    compare_ = compare_from_year(std::move(result).value(), named.name);
    return true;
}

void Session::remove_compare() { compare_.has_compare = false; }

bool Session::change_compare() {
    // Without a compare year the button goes straight to the file dialog; with one, the compare window
    // offers another file or its removal. A cancelled or failed load leaves the compare year as it was.
    if (!compare_.has_compare) {
        (void)load_compare();
        return true;
    }
    switch (devices_.windows.ask_compare(compare_.has_compare)) {
        case CompareChoice::new_file: (void)load_compare(); return true;
        case CompareChoice::remove: remove_compare(); return true;
        case CompareChoice::cancel: return false;
    }
    return false;
}

}  // namespace climora

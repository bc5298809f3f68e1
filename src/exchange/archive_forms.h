#pragma once
// The two forms of the daily climate archive's station files, told apart by a file's first line; and,
// for a file in neither, what it looks like instead, so a user is told what the import read and what it
// reads (a file saved again by a spreadsheet, a packed file, another service's CSV).
#include <string_view>

#include "data/result.h"

namespace climora {

enum class ArchiveForm {
    fixed_width,     // .dly: one line of 269 characters per station, year, month and element
    by_station_csv,  // ID,YYYYMMDD,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBSTIME, without a header line
};

// The length of a line of the fixed-width form, and the fields of a line of the CSV form.
inline constexpr std::size_t fixed_width_line = 269;
inline constexpr std::string_view by_station_csv_fields = "ID,YYYYMMDD,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBSTIME";
// The length of a station's id in both forms.
inline constexpr std::size_t archive_id_length = 11;

// The form of a file by its first line (without its line end; its start is enough for a line far too
// long), or the reason it is no form the import reads. A line that starts as a line of a form does (an
// id, a year and a month; an id and a comma) is of that form, and its own faults are found as its
// form's lines are checked.
Result<ArchiveForm> archive_form(std::string_view first_line);

}  // namespace climora

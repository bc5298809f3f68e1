#pragma once
// A station's file of the public daily climate archive (one station's whole record, every element),
// taken in as year files. The archive publishes a station in two forms, told apart here by content:
// - the fixed-width form (.dly): one line of 269 characters per station, year, month and element: the
//   11-character station id, the year (4), the month (2), the element (4), then 31 groups of a value
//   (5 columns, -9999 when missing) and three one-character flags: measurement, quality, source;
// - the by-station CSV form, without a header: ID,YYYYMMDD,ELEMENT,VALUE,MFLAG,QFLAG,SFLAG,OBSTIME, one
//   line per day and element.
// TMAX and TMIN (tenths of a degree Celsius) become the day's high and low, PRCP (tenths of a millimetre)
// its amount; SNOW and SNWD (millimetres) are named in its note; every other element is skipped.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/result.h"
#include "data/weather_year.h"
#include "exchange/text_pieces.h"

namespace climora {

// Metric writes degrees Celsius and millimetres with one decimal; US writes whole degrees Fahrenheit and
// inches with two decimals, which gives back the values US stations observed in those units.
enum class GhcnUnits { metric, us };

struct GhcnOptions {
    GhcnUnits units = GhcnUnits::metric;
    std::optional<int> year;  // only this year; every year when not given
    std::string station;      // the station to take from a file of several (any case); empty for the one
};

// What a day's note says of trace, snowfall and snow depth (millimetres); -1 for a value not given.
struct GhcnNote {
    bool trace = false;
    int snow = -1, depth = -1;
    bool snow_trace = false, depth_trace = false;
};

// The value a day has not: the archive's own mark of a missing value.
inline constexpr int ghcn_none = -9999;

// One year of a station in the archive's own units, tenths of a degree Celsius and tenths of a
// millimetre; ghcn_none where a day has no value, or one that failed the archive's checks. The year files
// are written from these, in the units asked for.
struct GhcnYear {
    int year = 0;
    DayArray<int> high, low, amount;
    DayArray<GhcnNote> notes{};
    GhcnYear() { high.fill(ghcn_none), low.fill(ghcn_none), amount.fill(ghcn_none); }
};

struct GhcnYears {
    std::string station;             // the station's id, as the file writes it
    std::map<int, GhcnYear> years;   // every year asked for with at least one high, low or amount
    int flagged = 0;                 // values of those years left empty because they failed the archive's checks
    std::pair<int, int> span{0, 0};  // the first and last year of the station's lines, for messages
};

// Reads a whole station file. All or nothing: the first line that cannot be taken gives a failure and no
// year. Every line is checked, also those of other years and stations. What stops an import: a line that
// is not of the form (wrong length, a bad number, an impossible month or day, a value given twice), the
// failure's line; or a fault of the whole file (empty, several stations, no value of the year asked for),
// line 0.
Result<GhcnYears> read_ghcn_daily(std::string_view text, const GhcnOptions& options);
// The same of a file given in pieces (read again from its start to find the first line of a value given
// twice). Its own failure (the file could not be read) is the reading's, as it is.
Result<GhcnYears> read_ghcn_daily(const TextPieces& pieces, const GhcnOptions& options);

// A year of the station as a weather year, in the units asked for.
YearData ghcn_year_data(const GhcnYear& year, GhcnUnits units);
// The text of its year file: exactly year_file_text(ghcn_year_data(year, units)), written straight from
// the archive's values, as a century of years is written in the time the weather years would take to fill.
std::string ghcn_year_file_text(const GhcnYear& year, GhcnUnits units);

// The texts of one value in the units asked for, as a year file holds them (exposed for the tests):
// a temperature from tenths of a degree Celsius, an amount from tenths of a millimetre.
std::string ghcn_temperature_text(int tenths_celsius, GhcnUnits units);
double ghcn_amount(int tenths_mm, GhcnUnits units);

}  // namespace climora

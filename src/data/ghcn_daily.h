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
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/result.h"
#include "data/weather_year.h"

namespace climora {

// Metric writes degrees Celsius and millimetres with one decimal; US writes whole degrees Fahrenheit and
// inches with two decimals, which gives back the values US stations observed in those units.
enum class GhcnUnits { metric, us };

struct GhcnOptions {
    GhcnUnits units = GhcnUnits::metric;
    std::optional<int> year;  // only this year; every year when not given
    std::string station;      // the station to take from a file of several (any case); empty for the one
};

struct GhcnYears {
    std::string station;            // the station's id, as the file writes it
    std::map<int, YearData> years;  // every year asked for with at least one high, low or amount
    int flagged = 0;                // values of those years left empty because they failed the archive's checks
    std::pair<int, int> span{0, 0};  // the first and last year of the station's lines, for messages
};

// Reads a whole station file. All or nothing: the first line that cannot be taken gives a failure and no
// year. Every line is checked, also those of other years and stations. What stops an import: a line that
// is not of the form (wrong length, a bad number, an impossible month or day, a value given twice), the
// failure's line; or a fault of the whole file (empty, several stations, no value of the year asked for),
// line 0.
Result<GhcnYears> read_ghcn_daily(std::string_view text, const GhcnOptions& options);

// The texts of one value in the units asked for, as a year file holds them (exposed for the tests):
// a temperature from tenths of a degree Celsius, an amount from tenths of a millimetre.
std::string ghcn_temperature_text(int tenths_celsius, GhcnUnits units);
double ghcn_amount(int tenths_mm, GhcnUnits units);

}  // namespace climora

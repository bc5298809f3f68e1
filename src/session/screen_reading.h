#pragma once
// What a screen reader hears of the screen that is up. Everything on the canvas is drawn, so without
// this a reader finds a frame with a menu. The reading is built from the same state the paint reads,
// never from pixels or drawing calls: the texts the screen writes, its tables with their headers, and
// for the plots, whose picture a reader cannot see, a few sentences that say what it shows. The
// window's accessibility layer presents it, and builds it only when a reader asks.
#include <string>
#include <vector>

#include "data/calendar.h"

namespace climora {

class Session;

// One cell of a table: the text the screen shows there, and what else the eye sees of it (the marked
// day of the calendar, a value drawn in the warning colour, a figure the dashes mark as missing).
struct ReadCell {
    std::string text;
    std::string description;
    friend bool operator==(const ReadCell&, const ReadCell&) = default;
};

// A table as a reader walks it: a header over each column and, where the rows have one, before each row,
// or in its first column.
struct ReadTable {
    std::vector<std::string> column_headers;
    std::vector<std::string> row_headers;  // one for each row, or none
    // The first column's cells head their rows (the edit rows' dates): no row header is said twice.
    bool first_column_heads_rows = false;
    std::vector<std::vector<ReadCell>> rows;
    friend bool operator==(const ReadTable&, const ReadTable&) = default;
};

enum class ReadRole { heading, text, table };

// One piece of a screen in reading order: a heading or a text (its words are its name), or a table.
struct ReadItem {
    ReadRole role = ReadRole::text;
    std::string name;
    std::string description;  // what the piece is, where its words alone do not say
    ReadTable table;          // tables only
    friend bool operator==(const ReadItem&, const ReadItem&) = default;
};

struct ScreenReading {
    std::string name;  // the screen's own: "Edit weather", "Weather plots", ...
    std::vector<ReadItem> items;
    friend bool operator==(const ScreenReading&, const ScreenReading&) = default;
};

// The description of the cursor's readout among a plot screen's items.
inline constexpr const char* readout_description = "Cursor readout";

// A figure as a cell shows it: dashes, which a reader may pass over in silence, are said to be missing.
ReadCell figure_cell(const std::string& shown);

ScreenReading read_screen(const Session& session);

// A day as a reader says it in full: "Friday, March 15, 2013".
std::string spoken_date(const Date& date);

// The edit box by its field and day, "High, Friday, March 15, 2013", and what the quality check says of
// that day (empty when nothing).
std::string edit_box_name(const Session& session);
std::string edit_box_description(const Session& session);

// The plot cursor's readout as one sentence, each figure named ("Mar 15, 2013: high 14.4, low 8.9, ...");
// empty off the plot screens.
std::string readout_sentence(const Session& session);

}  // namespace climora

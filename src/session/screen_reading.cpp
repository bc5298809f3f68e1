// The reading of the start screen, the new-file screen, the edit screen and the summary table; the plot
// screens' is in plot_reading.cpp.
#include "session/screen_reading.h"

#include <array>
#include <string_view>

#include "data/day_texts.h"
#include "data/figure_marks.h"
#include "entry/edit_marks.h"
#include "entry/field_entry.h"
#include "entry/month_calendar.h"
#include "session/plot_reading.h"
#include "session/session.h"
#include "summary/summary_table.h"

namespace climora {
namespace {

// Sunday is index 0. The calendar's column headers and spoken_date's weekday lookup both depend on
// this order.
constexpr std::array<std::string_view, 7> weekday_names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};

// Parts of a description, those that apply, joined as a reader hears a list.
std::string joined(const std::vector<std::string_view>& parts) {
    std::string out;
    for (const std::string_view part : parts) {
        // Empty parts stand for flags that do not apply. For example, {"current day", "", "has
        // data"} gives "current day, has data", and a cell with no flags gets an empty
        // description.
        if (part.empty()) continue;
        if (!out.empty()) out += ", ";
        out += part;
    }
    return out;
}

ReadItem text_item(std::string words, std::string description = {}) {
    // Heading and text items leave the table empty; only table_item fills it.
    return {ReadRole::text, std::move(words), std::move(description), {}};
}
ReadItem heading_item(std::string words) { return {ReadRole::heading, std::move(words), {}, {}}; }
ReadItem table_item(std::string name, ReadTable table) {
    return {ReadRole::table, std::move(name), {}, std::move(table)};
}

ScreenReading idle_reading(const Session& s) {
    // One text item, so a reader hears the file, its year, any compare file and the menu keys in a
    // single pass.
    std::string words = "Year file " + s.year().file_name + ", " + std::to_string(s.year().file_year) + ".";
    if (s.compare().has_compare) words += " Compare file " + s.compare().cmp_name + ".";
    words += " Alt+F, Alt+V and Alt+H open the File, View and Help menus; the toolbar holds the same commands.";
    return {"Start screen", {text_item(std::move(words))}};
}

// The screen draws only its title: the year and how to change it are its label's and its bar's, which
// a reader finds among the controls.
ScreenReading new_file_reading() { return {"New weather file year", {heading_item("NEW WEATHER FILE YEAR")}}; }

bool has_data(const YearData& year, int day) {
    const auto i = static_cast<std::size_t>(day);
    // A day holds data when its high, low or note text is non-empty or its precipitation is
    // non-zero. A day with only zero precipitation reads as having no data.
    return !year.day_high[i].empty() || !year.day_low[i].empty() || year.day_prec[i] != 0 || !year.day_note[i].empty();
}

// The month of the current day, a week a row from Sunday, as the calendar beside the rows shows it.
ReadItem calendar_item(const Session& s, const Date& current) {
    const WeatherYear& year = s.year();
    const int weekday1 = weekday_of_first(current.month, current.year);
    const int length = month_length(current.month, current.year);
    ReadTable table;
    table.column_headers.assign(weekday_names.begin(), weekday_names.end());
    // Each week row starts with seven empty cells, so places before the 1st and after the month's
    // last day stay blank.
    table.rows.assign(static_cast<std::size_t>(calendar_week_rows(current.month, current.year)),
                      std::vector<ReadCell>(weekday_names.size()));
    const Date today = s.startup().today;
    for (int k = 1; k <= length; ++k) {
        // The year's 1-based day index: the day whose julian number equals first_day gives 1, and
        // the next day gives 2.
        const int day_index = static_cast<int>(julian_day(current.month, k, current.year) - year.first_day + 1);
        const bool is_today = today == Date{current.month, k, current.year};
        // One is subtracted from each helper's result to index the table, so they are taken as
        // 1-based here.
        ReadCell& cell = table.rows[static_cast<std::size_t>(calendar_week_row(k, weekday1) - 1)]
                                   [static_cast<std::size_t>(calendar_weekday(k, weekday1) - 1)];
        cell.text = std::to_string(k);
        // A day can carry several flags at once, for example "current day, today, has data".
        cell.description = joined({k == current.day ? "current day" : "", is_today ? "today" : "",
                                   has_data(year, day_index) ? "has data" : ""});
    }
    return table_item("Calendar, " + std::string(month_name[static_cast<std::size_t>(current.month)]) + " " +
                          std::to_string(current.year),
                      std::move(table));
}

// The nineteen day rows as they stand, the current cell with what its box shows.
ReadItem rows_item(const Session& s) {
    const EditState& edit = s.edit();
    const WeatherYear& year = s.year();
    ReadTable table;
    table.column_headers = {"Date"};
    // The columns are Date, then each field in all_fields order. Each row below pushes its cells
    // in that same order, so they line up under the headers.
    for (const Field f : all_fields) table.column_headers.emplace_back(field_name(f));
    Date date = edit.edit_top_date;
    table.first_column_heads_rows = true;
    // The date steps with the day index, so each row's date cell matches its day from
    // edit_top_date onward.
    for (int day = edit.edit_top_day; day <= edit.edit_bottom_day; ++day, step_one_day(date)) {
        std::vector<ReadCell> row{{date_text(date), {}}};
        for (const Field f : all_fields) {
            // The cell under the box shows box_text, what is being typed, not the stored value.
            const bool current = day == edit.edit_day && f == edit.edit_field;
            row.push_back({current ? edit.box_text : field_box_text(year, f, day),
                           joined({current ? "being edited" : "", doubts(s.findings(), day, f) ? "doubtful" : ""})});
        }
        table.rows.push_back(std::move(row));
    }
    // front() and back() need at least one row, which means edit_top_day must not be past
    // edit_bottom_day. The name comes from the first and last rows' date cells.
    std::string name = "Days " + table.rows.front().front().text + " to " + table.rows.back().front().text;
    return table_item(std::move(name), std::move(table));
}

ScreenReading edit_reading(const Session& s) {
    // edit_day counts from 1 at first_day, so day 1 is first_day itself.
    const Date current = calendar_date(s.year().first_day + s.edit().edit_day - 1);
    ScreenReading reading{"Edit weather",
                          {heading_item("EDIT WEATHER"), text_item(s.year().file_name), calendar_item(s, current),
                           rows_item(s)}};
    const std::string finding = finding_line(s.findings(), s.edit().edit_day);
    // The quality check's line is added only when it has something to say about the current day.
    if (!finding.empty()) reading.items.push_back(text_item(finding, "Finding of the quality check"));
    return reading;
}

// The headers over the table's columns: each figure once, or twice side by side with a compare year.
std::vector<std::string> summary_headers(const SummaryTable& table) {
    constexpr std::array<std::string_view, summary_columns> figures{
        "Temperature High", "Temperature Average", "Temperature Low", "Precipitation High", "Precipitation Total"};
    std::vector<std::string> headers;
    for (const std::string_view figure : figures) {
        // There are three layouts. Differences give one column per figure (5), a compare year
        // gives two per figure side by side (10), and with no compare year there is one each (5).
        if (table.shows_differences) {
            headers.push_back(std::string(figure) + ", current minus compare");
        } else if (table.has_compare) {
            headers.push_back(std::string(figure) + ", current");
            headers.push_back(std::string(figure) + ", compare");
        } else {
            headers.emplace_back(figure);
        }
    }
    return headers;
}

// The figures of a row as the screen writes them where it has room, which is everywhere but for a
// figure too long for its place: a reader hears the whole figure.
std::vector<ReadCell> summary_cells(const SummaryRow& row, const SummaryTable& table) {
    // Every column gets a fit test that accepts any text, so shown_figures never shortens a figure
    // for space and a reader hears each one whole.
    const TextFits any_room = [](std::string_view) { return true; };
    ColumnFits room;
    room.fill(any_room);
    const ShownFigures current = shown_figures(row.current_figures, room);
    std::vector<ReadCell> cells;
    if (!table.has_compare) {
        for (const FittedFigure& f : current) cells.push_back(figure_cell(f.text));
        return cells;
    }
    const ShownFigures compare = shown_figures(row.compare_figures, room);
    if (table.shows_differences) {
        // Differences are worked from both years' raw figures together with their shown forms.
        for (const FittedFigure& f : shown_differences(row.current_figures, current, row.compare_figures, compare, room))
            cells.push_back(figure_cell(f.text));
        return cells;
    }
    // Current and compare cells alternate figure by figure, in the order summary_headers writes
    // their headers.
    for (std::size_t i = 0; i < summary_columns; ++i) {
        cells.push_back(figure_cell(current[i].text));
        cells.push_back(figure_cell(compare[i].text));
    }
    return cells;
}

ScreenReading summary_table_reading(const Session& s) {
    const SummaryTable table = summary_table(s.year(), s.compare(), s.table_view());
    ScreenReading reading{"Monthly summary table",
                          {heading_item("MONTHLY SUMMARY"), text_item("Current File: " + table.file_name)}};
    if (table.has_compare) reading.items.push_back(text_item(compare_name_label(table) + table.cmp_name));
    ReadTable read;
    read.column_headers = summary_headers(table);
    // Rows 1 through overall_row are read; slot 0 of table.rows is not part of the reading.
    for (int r = 1; r <= overall_row; ++r) {
        const SummaryRow& row = table.rows[static_cast<std::size_t>(r)];
        // Each row gets exactly one row header, as ReadTable expects when it has any.
        read.row_headers.push_back(row.label);
        read.rows.push_back(summary_cells(row, table));
    }
    reading.items.push_back(table_item("Monthly summary", std::move(read)));
    return reading;
}

}  // namespace

ReadCell figure_cell(const std::string& shown) {
    // Only a cell whose text equals missing_figure_text is described as missing; any other text
    // gets no description.
    return {shown, shown == missing_figure_text ? "missing" : ""};
}

std::string spoken_date(const Date& date) {
    const long jd = julian_day(date.month, date.day, date.year);
    // Julian day 0 was a Monday, so day numbers + 1 count weekdays from Sunday.
    return std::string(weekday_names[static_cast<std::size_t>((jd + 1) % 7)]) + ", " +
           std::string(month_name[static_cast<std::size_t>(date.month)]) + " " + std::to_string(date.day) + ", " +
           std::to_string(date.year);
}

ScreenReading read_screen(const Session& s) {
    // The default covers the idle screen and any mode not listed above.
    switch (s.shell().screen_mode) {
        case ScreenMode::new_file: return new_file_reading();
        case ScreenMode::edit: return edit_reading(s);
        case ScreenMode::summary_table: return summary_table_reading(s);
        case ScreenMode::weather_plots:
            // Both plot screens take their items from plot_screen_items and differ only in the
            // screen name.
            return {"Weather plots", plot_screen_items(s.plots(), s.year(), s.compare())};
        case ScreenMode::summary_plots:
            return {"Monthly summary plots", plot_screen_items(s.plots(), s.year(), s.compare())};
        default: return idle_reading(s);
    }
}

std::string edit_box_name(const Session& s) {
    // The day is worked out as in edit_reading, so the box's name and the calendar agree on the
    // date.
    const Date day = calendar_date(s.year().first_day + s.edit().edit_day - 1);
    return std::string(field_name(s.edit().edit_field)) + ", " + spoken_date(day);
}

// Empty when the quality check has no finding for the edited day.
std::string edit_box_description(const Session& s) { return finding_line(s.findings(), s.edit().edit_day); }

}  // namespace climora

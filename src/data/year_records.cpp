#include "data/year_records.h"

#include <string>

#include "data/number_text.h"
#include "data/same_day.h"

namespace climora {
namespace {

// The record of one kind on one calendar day so far: the value and the year that holds it.
template <typename Value>
struct Record {
    const YearData* holder = nullptr;
    Value value{};
    double number = 0;

    // Takes a candidate when `beats` says its number is a new record, or on a tie when its year is earlier.
    template <typename Beats>
    void offer(const YearData& year, const Value& candidate, double candidate_number, Beats beats) {
        const bool tie = holder && candidate_number == number && year.file_year < holder->file_year;
        if (holder && !beats(candidate_number, number) && !tie) return;
        holder = &year;
        value = candidate;
        number = candidate_number;
    }
};

bool above(double a, double b) { return a > b; }
bool below(double a, double b) { return a < b; }

void add_to_note(std::string& note, const char* kind, const YearData* holder) {
    if (!holder) return;
    if (!note.empty()) note += ", ";
    note += std::string(kind) + " " + std::to_string(holder->file_year);
}

}  // namespace

YearData year_records(const std::vector<YearData>& years, int year) {
    return year_by_calendar_day(years, year, [](const std::vector<DayOfYear>& entries, YearData& records, std::size_t d) {
        Record<std::string> high, low;
        Record<double> wet;
        for (const DayOfYear& entry : entries) {
            const YearData& source = *entry.year;
            if (const std::string& text = source.day_high[entry.index]; !text.empty())
                high.offer(source, text, leading_number(text), above);
            if (const std::string& text = source.day_low[entry.index]; !text.empty())
                low.offer(source, text, leading_number(text), below);
            // An amount of 0 is no precipitation: a dry day holds no record.
            if (const double amount = source.day_prec[entry.index]; amount > 0) wet.offer(source, amount, amount, above);
        }
        records.day_high[d] = high.value;
        records.day_low[d] = low.value;
        records.day_prec[d] = wet.value;
        std::string note;
        add_to_note(note, "high", high.holder);
        add_to_note(note, "low", low.holder);
        add_to_note(note, "wet", wet.holder);
        records.day_note[d] = note;
    });
}

}  // namespace climora

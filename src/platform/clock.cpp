/*
 * Gives today's date; CLIMORA_TODAY overrides it when it parses as an ISO date, and an unparsable
 * value falls back to the local date.
 */
#include "platform/clock.h"

#include <cstdlib>
#include <ctime>

#include "data/iso_date.h"

namespace climora {

Date today() {
    if (const char* forced = std::getenv("CLIMORA_TODAY")) {
        if (const Result<Date> d = parse_iso_date(forced)) return *d;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900.
    return {local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

}  // namespace climora

#include "platform/clock.h"

#include <charconv>
#include <cstdlib>
#include <ctime>


namespace climora {

std::optional<Date> parse_iso_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](std::size_t at, std::size_t len, int& out) {
        const char* first = text.data() + at;
        auto [end, ec] = std::from_chars(first, first + len, out);
        return ec == std::errc{} && end == first + len;
    };
    Date d;
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day)) return std::nullopt;
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > month_length(d.month, d.year)) return std::nullopt;
    return d;
}

Date today() {
    if (const char* forced = std::getenv("CLIMORA_TODAY")) {
        if (auto d = parse_iso_date(forced)) return *d;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

}  // namespace climora

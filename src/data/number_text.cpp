#include "data/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace climora {
namespace {

// The decimal digits of a magnitude with the power of ten of the first digit: 0.305 -> digits "305",
// exponent -1.
struct Decimal {
    std::string digits;  // no leading or trailing zeros; empty for zero
    int exponent = 0;    // value = 0.d1d2d3... x 10^(exponent + 1)
};

// Splits a scientific form ("3.05e-01") into its digits and power of ten.
Decimal from_scientific(std::string_view s) {
    Decimal d;
    const std::size_t e = s.find_first_of("eE");
    d.exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    for (const char c : s.substr(0, e))
        if (c >= '0' && c <= '9') d.digits += c;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounded to 15 significant digits, the precision the program's numbers carry on screens and printouts.
Decimal to_decimal(double magnitude) {
    if (magnitude == 0 || !std::isfinite(magnitude)) return {};
    char buffer[40];
    const int n = std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    return from_scientific(std::string_view(buffer, static_cast<std::size_t>(n)));
}

// The fewest decimal digits of |value| that read back as exactly value (at most 17).
Decimal to_round_trip_decimal(double magnitude) {
    if (magnitude == 0 || !std::isfinite(magnitude)) return {};
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    return from_scientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Plain positional text of a decimal: "1998", "0.3" (with_zero) or ".3" (without).
std::string positional(const Decimal& d, bool with_zero) {
    if (d.digits.empty()) return "0";
    const int int_digits = d.exponent + 1;
    std::string out;
    if (int_digits <= 0) {
        out = with_zero ? "0." : ".";
        out.append(static_cast<std::size_t>(-int_digits), '0');
        out += d.digits;
    } else if (static_cast<std::size_t>(int_digits) >= d.digits.size()) {
        out = d.digits;
        out.append(static_cast<std::size_t>(int_digits) - d.digits.size(), '0');
    } else {
        out = d.digits.substr(0, static_cast<std::size_t>(int_digits)) + "." +
              d.digits.substr(static_cast<std::size_t>(int_digits));
    }
    return out;
}

// Very large or very small magnitudes in exponent form, as the old number texts wrote them.
std::string exponent_form(const Decimal& d) {
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += d.exponent < 0 ? "E-" : "E+";
    const int e = std::abs(d.exponent);
    if (e < 10) out += '0';
    out += std::to_string(e);
    return out;
}

// The number text of a decimal: exponent form far from 1, positional otherwise.
std::string written(const Decimal& d, bool with_zero) {
    if (!d.digits.empty() && (d.exponent >= 15 || d.exponent < -14)) return exponent_form(d);
    return positional(d, with_zero);
}

// Rounds |value| to `decimals` places, halves away from zero, on its 15-digit decimal form, so that
// 2.675 rounds to 2.68 as written rather than as stored in binary. Returns the integer and fraction
// digit texts.
void round_decimal(double magnitude, int decimals, std::string& int_part, std::string& frac_part) {
    Decimal d = to_decimal(magnitude);
    // All digits as one text with the point after int_digits places.
    int int_digits = d.exponent + 1;
    std::string all = d.digits;
    if (int_digits <= 0) {
        all.insert(0, static_cast<std::size_t>(-int_digits), '0');
        int_digits = 0;
    }
    const std::size_t keep = static_cast<std::size_t>(int_digits + decimals);
    if (all.size() < keep) all.append(keep - all.size(), '0');
    const bool round_up = all.size() > keep && all[keep] >= '5';
    all.resize(keep);
    if (round_up) {
        int i = static_cast<int>(keep) - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<std::size_t>(i)] == '9') {
                all[static_cast<std::size_t>(i)] = '0';
            } else {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            all.insert(0, 1, '1');
            ++int_digits;
        }
    }
    int_part = all.substr(0, static_cast<std::size_t>(int_digits));
    frac_part = all.substr(static_cast<std::size_t>(int_digits));
    const std::size_t first = int_part.find_first_not_of('0');
    int_part = first == std::string::npos ? "" : int_part.substr(first);
}

}  // namespace

std::string number_text(double value) { return (value < 0 ? "-" : " ") + written(to_decimal(std::fabs(value)), false); }

std::string plain_number(double value) {
    char buffer[plain_number_room];
    return std::string(buffer, write_plain_number(buffer, value));
}

char* write_plain_number(char* out, double value) {
    // A value that is the double nearest to a whole number of hundredths has that decimal as its
    // shortest form: below 1E9 no other decimal of as few digits lies within its rounding. Gauges
    // measure in hundredths or tenths, so nearly every amount is written straight from the integer,
    // without the search for the shortest digits.
    constexpr double hundredths_limit = 1e11;
    const double hundredths = std::nearbyint(value * 100);
    if (std::fabs(hundredths) < hundredths_limit && hundredths / 100 == value) {
        if (hundredths < 0) *out++ = '-';
        const auto magnitude = static_cast<long long>(std::fabs(hundredths));
        out = std::to_chars(out, out + plain_number_room - 4, magnitude / 100).ptr;
        const int fraction = static_cast<int>(magnitude % 100);
        if (fraction != 0) {
            *out++ = '.';
            *out++ = static_cast<char>('0' + fraction / 10);
            if (fraction % 10 != 0) *out++ = static_cast<char>('0' + fraction % 10);
        }
        return out;
    }
    if (value < 0) *out++ = '-';
    const std::string text = written(to_round_trip_decimal(std::fabs(value)), true);
    return std::copy(text.begin(), text.end(), out);
}

bool parse_number(std::string_view token, double& out) {
    if (token.empty()) {
        out = 0;
        return true;
    }
    std::string text(token);
    if (text.front() == '+') text.erase(0, 1);
    for (char& c : text)
        if (c == 'D' || c == 'd') c = 'e';  // old files may write exponents with D
    const char* first = text.data();
    const char* last = first + text.size();
    double value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc{} || end != last || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int digits_value(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

double leading_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t j = i;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    const std::size_t digits_start = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    if (j < text.size() && text[j] == '.') {
        ++j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    }
    const std::string_view number = text.substr(i, j - i);
    if (j == digits_start || number == "-." || number == "+." || number == ".") return 0;
    std::string s(number);
    if (s.front() == '+') s.erase(0, 1);
    if (s.back() == '.') s.pop_back();
    if (s.empty() || s == "-") return 0;
    double value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

std::string format_pattern(double value, std::string_view pattern) {
    // An overflowed sum or an undefined average has no digits; writing it as 0 would pass it off as a
    // figure, so it takes the mark the screens give a missing one.
    if (!std::isfinite(value)) return "---";
    const std::size_t point = pattern.find('.');
    const std::string_view int_pattern = pattern.substr(0, point);
    const std::string_view frac_pattern = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);

    auto is_digit_place = [](char c) { return c == '#' || c == '0'; };
    int decimals = 0, required_decimals = 0;
    for (const char c : frac_pattern) {
        if (!is_digit_place(c)) continue;
        ++decimals;
        if (c == '0') required_decimals = decimals;  // every place up to the last 0 is shown
    }
    int int_places = 0, required_int = 0;
    for (const char c : int_pattern) {
        if (!is_digit_place(c)) continue;
        ++int_places;
        if (c == '0' || required_int > 0) ++required_int;  // from the first 0 on, every place is shown
    }

    std::string int_digits, frac_digits;
    round_decimal(std::fabs(value), decimals, int_digits, frac_digits);
    if (int_digits.size() < static_cast<std::size_t>(required_int))
        int_digits.insert(0, static_cast<std::size_t>(required_int) - int_digits.size(), '0');
    while (frac_digits.size() > static_cast<std::size_t>(required_decimals) && !frac_digits.empty() &&
           frac_digits.back() == '0')
        frac_digits.pop_back();
    const bool nonzero = int_digits.find_first_not_of('0') != std::string::npos ||
                         frac_digits.find_first_not_of('0') != std::string::npos;

    // Fill the integer places from the right; extra digits go before the first place.
    std::string out;
    int placed = 0;
    const int total = static_cast<int>(int_digits.size());
    std::string int_out;
    for (auto it = int_pattern.rbegin(); it != int_pattern.rend(); ++it) {
        if (is_digit_place(*it)) {
            if (placed < total) int_out.insert(0, 1, int_digits[static_cast<std::size_t>(total - 1 - placed)]);
            ++placed;
            if (placed == int_places && placed < total)
                int_out.insert(0, int_digits.substr(0, static_cast<std::size_t>(total - placed)));
        } else {
            int_out.insert(0, 1, *it);
        }
    }
    if (int_places == 0) int_out = int_digits + int_out;
    out = int_out;
    if (point != std::string_view::npos) {
        std::string frac_out;
        std::size_t used = 0;
        bool point_written = false;
        for (const char c : frac_pattern) {
            if (is_digit_place(c)) {
                if (used < frac_digits.size()) {
                    if (!point_written) frac_out += '.', point_written = true;
                    frac_out += frac_digits[used];
                }
                ++used;
            } else {
                if (!point_written && !frac_digits.empty()) frac_out += '.', point_written = true;
                frac_out += c;
            }
        }
        if (!point_written && !frac_digits.empty()) frac_out.insert(0, 1, '.');
        out += frac_out;
    }
    if (value < 0 && nonzero) out.insert(0, 1, '-');
    return out;
}

}  // namespace climora

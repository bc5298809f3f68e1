#pragma once
// The sixteen colours every screen is drawn with, named once. Screens pass an index or a name from
// here, never raw RGB, so a colour can be checked (and changed) in one place.
#include <array>
#include <cstdint>

namespace climora {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The palette's colours by name; each one's value is its number in the palette (0-15).
enum class Colour {
    black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6, light_grey = 7,
    grey = 8, light_blue = 9, light_green = 10, light_cyan = 11, light_red = 12, light_magenta = 13,
    yellow = 14, white = 15,
};

inline constexpr int palette_size = 16;

inline constexpr std::array<Rgb, palette_size> palette_table{{
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
    {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
}};

// The one place a colour and its palette number turn into each other, for the few places that need the
// number (a loop over the sixteen). Numbers outside 0-15 wrap, as a four-bit colour register would, so a
// bad number cannot name a colour outside the table.
constexpr int colour_number(Colour colour) { return static_cast<int>(colour); }
constexpr Colour colour_of_number(int number) { return static_cast<Colour>(number & 15); }

constexpr Rgb palette(Colour colour) { return palette_table[static_cast<std::size_t>(colour_number(colour))]; }
constexpr Rgb palette(int number) { return palette(colour_of_number(number)); }

// The light yellow behind both plot screens; the one colour outside the palette.
inline constexpr Rgb plot_background{255, 255, 224};

}  // namespace climora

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

namespace colour {
inline constexpr int black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6,
                     light_grey = 7, grey = 8, light_blue = 9, light_green = 10, light_cyan = 11,
                     light_red = 12, light_magenta = 13, yellow = 14, white = 15;
}  // namespace colour

inline constexpr std::array<Rgb, 16> palette_table{{
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
    {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
}};

// Indexes outside 0-15 wrap, as a four-bit colour register would, so a bad index cannot read past the table.
constexpr Rgb palette(int index) { return palette_table[static_cast<std::size_t>(index & 15)]; }

// The light yellow behind both plot screens; the one colour outside the palette.
inline constexpr Rgb plot_background{255, 255, 224};

}  // namespace climora

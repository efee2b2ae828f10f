/// A colour of four 8-bit channels, opaque white unless given.
#pragma once

#include <cstdint>

// Holds a colour as a small value that can be built, changed and compared at compile time. The
// channels are plain numbers with no blending or conversion, and every one starts at 255.
class Colour
{
public:
    constexpr Colour() = default;
    constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : m_red(red), m_green(green), m_blue(blue), m_alpha(alpha)
    {}

    constexpr void SetColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
    {
        *this = {red, green, blue, alpha};
    }

    constexpr std::uint8_t GetRed() const { return m_red; }
    constexpr std::uint8_t GetGreen() const { return m_green; }
    constexpr std::uint8_t GetBlue() const { return m_blue; }
    constexpr std::uint8_t GetAlpha() const { return m_alpha; }

    // Alpha counts too, so a white with alpha 0 differs from COLOUR_WHITE.
    constexpr bool operator==(const Colour&) const = default;

private:
    std::uint8_t m_red = 255;
    std::uint8_t m_green = 255;
    std::uint8_t m_blue = 255;
    std::uint8_t m_alpha = 255;
};

// Being inline, each constant is one object shared by all the sources that include it.
inline constexpr Colour COLOUR_WHITE{255, 255, 255, 255};
inline constexpr Colour COLOUR_BLACK{0, 0, 0, 255};
// The greys split the range into thirds: 85 is a third of 255 and 170 two thirds.
inline constexpr Colour COLOUR_LIGHT_GREY{170, 170, 170, 255};
inline constexpr Colour COLOUR_DARK_GREY{85, 85, 85, 255};
inline constexpr Colour COLOUR_RED{255, 0, 0, 255};
inline constexpr Colour COLOUR_GREEN{0, 255, 0, 255};
inline constexpr Colour COLOUR_BLUE{0, 0, 255, 255};

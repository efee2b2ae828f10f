#include "App/MiniLoadIcon.h"

#include <algorithm>
#include <array>

// The icon is a ring of sweets on black, drawn by the compiler. Each sweet has a ramp of shades in the palette.
namespace
{
constexpr int kSide = 32;
constexpr int kPaletteEntries = 256;
constexpr int kBytesPerEntry = 3;
constexpr float kSweetRadius = 4.2f;

struct Sweet
{
    float x;
    float y;
    std::array<int, kBytesPerEntry> blueGreenRed;
};

constexpr std::array<Sweet, 8> kSweets = {{
    {16.0f, 4.6f, {40, 50, 245}},
    {24.1f, 7.9f, {32, 157, 252}},
    {27.4f, 16.0f, {20, 225, 252}},
    {24.1f, 24.1f, {70, 205, 90}},
    {16.0f, 27.4f, {245, 180, 60}},
    {7.9f, 24.1f, {215, 85, 160}},
    {4.6f, 16.0f, {185, 135, 250}},
    {7.9f, 7.9f, {245, 245, 245}},
}};

constexpr int kShades = kPaletteEntries / kSweets.size();

/// No image id, paletted, 256 entries of 24 bits, 32 x 32 pixels of 8 bits, top row first.
constexpr std::array<std::uint8_t, 18> kHeader = {0, 1, 1, 0, 0, 0, 1, 24, 0, 0, 0, 0, kSide, 0, kSide, 0, 8, 0x20};

/// A sweet is bright in the middle and falls off to black at its rim, which smooths the edge.
constexpr int GetPaletteIndex(int x, int y)
{
    constexpr float kRimSharpness = 2.0f;
    for (int i = 0; i < static_cast<int>(kSweets.size()); ++i)
    {
        const float dx = static_cast<float>(x) + 0.5f - kSweets[i].x;
        const float dy = static_cast<float>(y) + 0.5f - kSweets[i].y;
        const float inside = 1.0f - (dx * dx + dy * dy) / (kSweetRadius * kSweetRadius);
        if (inside > 0.0f)
            return i * kShades + static_cast<int>(std::min(inside * kRimSharpness, 1.0f) * (kShades - 1));
    }
    return 0;
}

constexpr auto MakeIcon()
{
    std::array<std::uint8_t, kHeader.size() + kPaletteEntries * kBytesPerEntry + kSide * kSide> file{};
    auto out = std::ranges::copy(kHeader, file.begin()).out;
    for (int entry = 0; entry < kPaletteEntries; ++entry)
    {
        for (const int channel : kSweets[entry / kShades].blueGreenRed)
            *out++ = static_cast<std::uint8_t>(channel * (entry % kShades) / (kShades - 1));
    }
    for (int pixel = 0; pixel < kSide * kSide; ++pixel)
        *out++ = static_cast<std::uint8_t>(GetPaletteIndex(pixel % kSide, pixel / kSide));
    return file;
}

constexpr auto MiniloadIcon = MakeIcon();
static_assert(MiniloadIcon.size() == 1810);
} // namespace

std::span<const std::uint8_t> MiniLoadIcon_Get()
{
    return MiniloadIcon;
}

/// The fonts and the colours that the menu widgets share.
#pragma once

#include "Engine/Core/Colour.h"
#include "Engine/Resources/ResourceManager.h"

namespace MenuArt
{
inline constexpr Colour kNormal = COLOUR_WHITE;
inline constexpr Colour kHighlighted = COLOUR_RED;
inline constexpr Colour kHighlightedDisabled{192, 192, 192, 255};
inline constexpr Colour kDisabled{128, 128, 128, 255};
inline constexpr Colour kDisabledDark{64, 64, 64, 255};

inline const GFX::BMFont* GetMenuFont()
{
    return FindFont("MenuFont");
}

inline const GFX::BMFont* GetLargeFont()
{
    return FindFont("LargeFont");
}
} // namespace MenuArt

/// Small look-ups and text helpers that tables and screens share.
#pragma once

#include "Engine/Core/Colour.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Core/WString.h"
#include "Game/BeanType.h"
#include "Game/GameEnums.h"

#include <string_view>

class GuiHotSpotRect;

namespace GFX
{
class Frame;
class Texture;
} // namespace GFX

const Colour& Helper_GetBeanColour(EBeanType type);
const Colour& Helper_GetThemeHudColour(ETableTheme theme);

/// The theme's name in the current language; null for THEME_NONE.
const wchar_t* Helper_GetThemeNameStringPtr(ETableTheme theme);

/// Makes the hot spot the texture's rectangle about its centre; empty without a texture.
void Helper_UpdateHotSpot(const GFX::Texture* texture, GuiHotSpotRect& hotSpot);

/// Where every screen has its back button: on the screen, or local to the frame if one is given.
Vec3 Helper_GetBackButtonLocation(const GFX::Frame* frame = nullptr);

/// The text with the small letters of Latin-1 in capitals, for titles.
WString Helper_WStringToUpperCase(std::wstring_view text);

/// Minutes, seconds and hundredths, as 1:15:50.
WString Helper_FormatClock(Time time);

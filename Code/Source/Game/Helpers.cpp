/*
 * Looks up colours and names by enum value, places the back button, sizes hot spots, and turns
 * text into capitals and times into a clock. The look-ups read constant tables whose order must
 * follow the enums. Nothing here keeps state between calls.
 */
#include "Game/Helpers.h"

#include "Engine/Core/Format.h"
#include "Engine/Gui/GuiHotSpotRect.h"
#include "GFX/Frame.h"
#include "GFX/Texture.h"
#include "Game/LanguageStrings.h"

#include <algorithm>

namespace
{
constexpr std::array<Colour, kNumBeanTypes> s_BeanColours = {{
    {3, 165, 74, 255},    // green
    {23, 78, 114, 255},   // light blue
    {146, 32, 47, 255},   // red
    {252, 219, 0, 255},   // yellow
    {252, 157, 32, 255},  // orange
    {234, 119, 111, 255}, // pink
    COLOUR_WHITE,         // white
    COLOUR_BLACK,         // black
    {89, 37, 23, 255},    // dark brown
    {160, 113, 61, 255},  // brown
    {232, 29, 16, 255},   // light red
    {119, 62, 116, 255},  // purple
    {164, 63, 200, 255},  // small bad bean
    {117, 150, 64, 255},  // large bad bean
    COLOUR_WHITE,         // rocket
    COLOUR_WHITE,         // catapultic
    COLOUR_WHITE,         // zipper
    COLOUR_WHITE,         // floater
}};

constexpr std::array<Colour, kNumThemes> s_ThemeHudRGBValues = {{
    {103, 53, 109, 255}, // Halloween
    {200, 25, 14, 255},  // space
    {217, 135, 28, 255}, // sports
    {202, 103, 96, 255}, // showtime
    {217, 189, 0, 255},  // music
    {138, 97, 53, 255},  // factory
    {3, 142, 64, 255},   // aquatic
    {0, 147, 195, 255},  // prehistoric
}};

constexpr std::array<ELanguageStrings, kNumThemes> kThemeNames = {
    TEXT_THEME_HALLOWEEN, TEXT_THEME_SPACE,   TEXT_THEME_SPORTS,  TEXT_THEME_SHOWTIME,
    TEXT_THEME_MUSIC,     TEXT_THEME_FACTORY, TEXT_THEME_AQUATIC, TEXT_THEME_PREHISTORIC};

constexpr Vec3 kBackButtonLocation(100.0f, 80.0f, -2.0f);

wchar_t ToUpperCase(wchar_t character)
{
    const bool plain = character >= L'a' && character <= L'z';
    // Latin-1 has these capitals 32 below their small letters, so é (233) becomes É (201). The
    // division sign (247) lies among them but is no letter, and would turn into the multiplication
    // sign (215). ß and ÿ lie outside the range and stay as they are.
    const bool accented = character >= L'à' && character <= L'þ' && character != L'÷';
    return plain || accented ? static_cast<wchar_t>(character - (L'a' - L'A')) : character;
}
} // namespace

const Colour& Helper_GetBeanColour(EBeanType type)
{
    return s_BeanColours[type];
}

const Colour& Helper_GetThemeHudColour(ETableTheme theme)
{
    return s_ThemeHudRGBValues[theme];
}

const wchar_t* Helper_GetThemeNameStringPtr(ETableTheme theme)
{
    // THEME_NONE has to be stopped here, as it would index outside the names.
    return theme >= 0 && theme < kNumThemes ? GetText(kThemeNames[theme]) : nullptr;
}

void Helper_UpdateHotSpot(const GFX::Texture* texture, GuiHotSpotRect& hotSpot)
{
    // Halves round down, so a texture 65 wide gets a hot spot from -32 to 32.
    const int halfWidth = texture ? texture->GetWidth() / 2 : 0;
    const int halfHeight = texture ? texture->GetHeight() / 2 : 0;
    hotSpot.SetRect(-halfWidth, halfHeight, halfWidth, -halfHeight);
}

Vec3 Helper_GetBackButtonLocation(const GFX::Frame* frame)
{
    // Taking off the frame's position cancels it when the frame adds it again: in a frame at (30,
    // 20, 0) the button gets (70, 60, -2).
    return frame ? kBackButtonLocation - frame->GetLocalPosition() : kBackButtonLocation;
}

WString Helper_WStringToUpperCase(std::wstring_view text)
{
    WString capitals(text);
    std::ranges::transform(text, capitals.GetWritableBufferPtr(), ToUpperCase);
    return capitals;
}

WString Helper_FormatClock(Time time)
{
    constexpr std::uint32_t kMillisecondsPerSecond = 1000;
    constexpr std::uint32_t kMillisecondsPerHundredth = 10;
    constexpr std::uint32_t kSecondsPerMinute = 60;

    const std::uint32_t seconds = time.GetTime() / kMillisecondsPerSecond;
    // 75,509 ms give 75 seconds and 509 / 10 = 50 hundredths, shown as 1:15:50. The rest is cut,
    // not rounded, so this stays below 100. Minutes do not run over into hours: one hour is
    // 60:00:00.
    const std::uint32_t hundredths = time.GetTime() % kMillisecondsPerSecond / kMillisecondsPerHundredth;
    return FormatText(L"%d:%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute, hundredths);
}

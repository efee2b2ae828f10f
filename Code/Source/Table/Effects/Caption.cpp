#include "Table/Effects/Caption.h"

#include "Engine/Resources/ResourceManager.h"
#include "Game/Helpers.h"

#include <algorithm>

namespace
{
/// How much each channel adds to the brightness that the eye sees.
constexpr Vec3 kLumaWeights(0.299f, 0.587f, 0.114f);
/// A tint can only darken the font, and the scenes are dark.
constexpr float kLeastLuma = 0.7f;

float GetLuma(const Vec3& colour)
{
    return Vec3::dotProduct(colour, kLumaWeights);
}

/// Turns the colour up as far as its strongest channel allows, and adds white for the rest. Neither changes its hue.
Vec3 Brighten(const Vec3& colour)
{
    if (GetLuma(colour) >= kLeastLuma)
        return colour;

    const float strongest = std::max({colour.x(), colour.y(), colour.z()});
    const Vec3 vivid = colour * std::min(kLeastLuma / GetLuma(colour), 1.0f / strongest);
    const float whiteShare = (kLeastLuma - GetLuma(vivid)) / (1.0f - GetLuma(vivid));
    return vivid + (kWhiteText - vivid) * whiteShare;
}
} // namespace

Vec3 GetCaptionColour(ETableTheme theme)
{
    constexpr float kFull = 255.0f;
    const Colour& hud = Helper_GetThemeHudColour(theme);
    return Brighten({hud.GetRed() / kFull, hud.GetGreen() / kFull, hud.GetBlue() / kFull});
}

EffectTextBonus::EffectTextBonusSettings MakeCaption(std::wstring_view text, Time duration, const Vec3& colour,
                                                     float lineWidth)
{
    EffectTextBonus::EffectTextBonusSettings settings;
    settings.duration = duration;
    settings.renderId = GAMEEFFECT_SCREEN;
    settings.text = text;
    settings.colour = colour;
    settings.font = FindFont("LargeFont");
    settings.lineWidth = lineWidth;
    return settings;
}

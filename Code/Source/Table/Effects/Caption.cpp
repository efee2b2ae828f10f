#include "Table/Effects/Caption.h"

#include "Engine/Resources/ResourceManager.h"

Vec3 ToTextColour(const Colour& colour)
{
    constexpr float kFull = 255.0f;
    return {colour.GetRed() / kFull, colour.GetGreen() / kFull, colour.GetBlue() / kFull};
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

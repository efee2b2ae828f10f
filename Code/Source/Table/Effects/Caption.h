/// The two groups that the game's effects are drawn in, and the settings of the large texts shown over play.
#pragma once

#include "Engine/Core/Colour.h"
#include "Table/Effects/EffectTextBonus.h"

#include <string_view>

enum EGameEffectID : int
{
    GAMEEFFECT_TABLE,  ///< Scrolls with the table.
    GAMEEFFECT_SCREEN, ///< Is drawn over the HUD.
};

inline constexpr Vec3 kScreenCentre(400.0f, 300.0f, 0.0f);
inline constexpr float kCaptionWidth = 600.0f;

/// A colour in the form that text effects take.
Vec3 ToTextColour(const Colour& colour);

/// A text in the large font, drawn over the HUD, that does not spin.
EffectTextBonus::EffectTextBonusSettings MakeCaption(std::wstring_view text, Time duration, const Vec3& colour,
                                                     float lineWidth = kCaptionWidth);

/// The two groups that the game's effects are drawn in, and the settings of the large texts shown over play.
#pragma once

#include "Game/GameEnums.h"
#include "Table/Effects/EffectTextBonus.h"

#include <string_view>

enum EGameEffectID : int
{
    GAMEEFFECT_TABLE,  ///< Scrolls with the table.
    GAMEEFFECT_SCREEN, ///< Is drawn over the HUD.
};

inline constexpr Vec3 kScreenCentre(400.0f, 300.0f, 0.0f);
inline constexpr float kCaptionWidth = 600.0f;
inline constexpr Vec3 kWhiteText(1.0f, 1.0f, 1.0f);

/// The theme's HUD colour in the form that text effects take, brightened where it would not read over the scenery.
Vec3 GetCaptionColour(ETableTheme theme);

/// A text in the large font, drawn over the HUD, that does not spin.
EffectTextBonus::EffectTextBonusSettings MakeCaption(std::wstring_view text, Time duration, const Vec3& colour,
                                                     float lineWidth = kCaptionWidth);

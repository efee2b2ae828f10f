/// The lock or medal that shows how far the player has come on a table or a minigame.
#pragma once

#include "FrontEnd/Widgets/FrontEndMenuSelectableIconArray.h"
#include "Game/GameEnums.h"

class FrontEndMedalIcon : public FrontEndMenuSelectableIconArray
{
public:
    /// `unlockedTexture` stands for an open table without a medal.
    void Setup(ETableLockState state, const Vec3& position, int id = 0,
               std::string_view unlockedTexture = "MEDAL_UNLOCKED");
};

#include "FrontEnd/Widgets/FrontEndMedalIcon.h"

void FrontEndMedalIcon::Setup(ETableLockState state, const Vec3& position, int id, std::string_view unlockedTexture)
{
    const std::string_view textures[] = {"MEDAL_LOCKED", unlockedTexture, "MEDAL_BRONZE", "MEDAL_SILVER", "MEDAL_GOLD"};
    FrontEndMenuSelectableIconArray::Setup(textures, position, id);
    // A table that was completed in a mode without medals has no picture of its own.
    SetTexture(state == LOCKSTATE_COMPLETED ? LOCKSTATE_UNLOCKED : state);
}

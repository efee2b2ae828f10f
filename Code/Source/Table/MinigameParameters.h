/// The pace and the medal counts of one minigame, as its file gives them.
#pragma once

#include "Game/GameEnums.h"

struct MinigameParameters
{
    /// Seconds between launches, on a table without launcher slots.
    float launchInterval = 1.0f;
    /// The beans to grab for each medal.
    int gold = 0;
    int silver = 0;
    int bronze = 0;

    constexpr ETableResult Grade(int beansGrabbed) const
    {
        if (beansGrabbed < bronze)
            return TABLERESULT_NOMEDAL;
        if (beansGrabbed < silver)
            return TABLERESULT_BRONZE;
        return beansGrabbed < gold ? TABLERESULT_SILVER : TABLERESULT_GOLD;
    }
};

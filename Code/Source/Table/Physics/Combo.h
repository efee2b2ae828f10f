/// A run of hits on one kind of object, and the bonuses that long runs earn.
#pragma once

#include "Game/GameEnums.h"
#include "Game/LanguageStrings.h"

#include <optional>

class GameObject;

/// Pegs, blocks and letters each make runs of their own. A hit on anything else leaves the run as it is.
class Combo
{
public:
    struct Bonus
    {
        ELanguageStrings title = TEXT_NONE;
        int points = 0;
        /// Where on the screen the points are shown.
        float pointsHeight = 0.0f;
    };

    /// Returns the bonus that this hit has earned, if any.
    std::optional<Bonus> CountHit(const GameObject& object, EGameMode mode);
    void Reset() { *this = {}; }

private:
    const char* m_typeId = nullptr;
    int m_count = 0;
};

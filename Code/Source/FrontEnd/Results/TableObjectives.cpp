/*
 * Stores what a table asks for and words it for the screens that derive from this class.
 */
#include "FrontEnd/Results/TableObjectives.h"

#include "Engine/Core/Format.h"
#include "Game/Helpers.h"
#include "Game/LanguageStrings.h"
#include "Table/Objects/GameObjectCupHolder.h"

#include <algorithm>

void TableObjectives::SetContextualLettersToCollect(ELetterType a, ELetterType b)
{
    m_letters = {a, b};
    // Runs before the sort, so that a replaced letter also takes its proper place. Both entries
    // are valid letters afterwards.
    std::ranges::replace_if(
        m_letters, [](ELetterType letter) { return letter < 0 || letter >= kNumLetters; }, LETTER_Z_WHITE);
    std::ranges::sort(m_letters);
}

void TableObjectives::SetContextualCupholder(const GameObjectCupHolder& cup)
{
    m_cups.Append(cup.GetBeanType());
}

WString TableObjectives::FormatTimeToBeat() const
{
    return m_timeToBeat.TimeInSecondsAsInt() > 0 ? Helper_FormatClock(m_timeToBeat) : WString(L"");
}

/// The texts say "fewer than".
WString TableObjectives::FormatBeansToUse(EGameMode mode) const
{
    // A limit of 9 beans is therefore shown as 10.
    return FormatText(GetText(mode == GAMEMODE_LETTERS ? TEXT_LETTERS_BEAN_LIMIT : TEXT_DESTROYITEMS_BEAN_LIMIT),
                      m_beansToUse + 1);
}

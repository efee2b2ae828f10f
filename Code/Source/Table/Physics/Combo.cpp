/*
 * Counts hits on one type of object in a row and returns a bonus on the hit that brings the run to
 * a rewarded length. The type and count of the last counted hit stay in the Combo between calls,
 * so hits must be passed in the order they happen.
 */
#include "Table/Physics/Combo.h"

#include "Table/Objects/GameObjectBlock.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectPeg.h"

namespace
{
struct Run
{
    int length;
    Combo::Bonus bonus;
};

constexpr Run kPieceRuns[] = {
    {3, {TEXT_COMBO_THREE, 2500, 400.0f}},
    {5, {TEXT_COMBO_FIVE, 5000, 400.0f}},
    {10, {TEXT_COMBO_TEN, 10000, 400.0f}},
};

constexpr Combo::Bonus kLetterBonus{TEXT_LETTER_COMBO, 5000, 200.0f};
constexpr int kLetterRun = 2;
constexpr int kLetterRunInLettersMode = 5;
} // namespace

std::optional<Combo::Bonus> Combo::CountHit(const GameObject& object, EGameMode mode)
{
    const bool isLetter = object.Is<GameObjectCollectableLetter>();
    if (!isLetter && !object.Is<GameObjectPeg>() && !object.Is<GameObjectBlock>())
        return std::nullopt;

    // This compares with the previous hit's type, so it has to come before m_typeId is
    // overwritten. Peg, peg, block, peg counts 1, 2, 1, 1.
    m_count = object.GetTypeId() == m_typeId ? m_count + 1 : 1;
    m_typeId = object.GetTypeId();

    if (isLetter)
    {
        const int length = mode == GAMEMODE_LETTERS ? kLetterRunInLettersMode : kLetterRun;
        return m_count == length ? std::optional(kLetterBonus) : std::nullopt;
    }
    for (const Run& run : kPieceRuns)
    {
        // Equality pays a length once per run: the third peg earns 2500, the fourth nothing, the
        // fifth 5000.
        if (m_count == run.length)
            return run.bonus;
    }
    return std::nullopt;
}

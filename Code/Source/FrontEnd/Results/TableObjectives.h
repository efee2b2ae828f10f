/// What a table asks of the player, as the play state tells it to the briefing and to the results.
#pragma once

#include "Engine/Core/FArray.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WString.h"
#include "Game/BeanType.h"
#include "Game/GameEnums.h"

#include <array>

class GameObjectCupHolder;

class TableObjectives
{
public:
    /// As many as the screens have room for.
    static constexpr int kMaxCups = 4;

    using Cups = FArray<ECupHolderBeanType, kMaxCups>;
    using LetterPair = std::array<ELetterType, 2>;

    void SetContextualScoreToBeat(int score) { m_scoreToBeat = score; }
    void SetContextualTimeToBeat(Time time) { m_timeToBeat = time; }
    void SetContextualBeansToUse(int beans) { m_beansToUse = beans; }
    /// They are shown in the order of the title. A missing one is shown as its first letter.
    void SetContextualLettersToCollect(ELetterType a, ELetterType b);
    /// Adds a cup, if there is room for it.
    void SetContextualCupholder(const GameObjectCupHolder& cup);
    void ResetContextualCupholders() { m_cups.Clear(); }

    int GetScoreToBeat() const { return m_scoreToBeat; }
    const LetterPair& GetLettersToCollect() const { return m_letters; }
    const Cups& GetCups() const { return m_cups; }

protected:
    /// Empty for a table without a time to speak of.
    WString FormatTimeToBeat() const;
    WString FormatBeansToUse(EGameMode mode) const;

private:
    int m_scoreToBeat = 0;
    Time m_timeToBeat;
    int m_beansToUse = 0;
    LetterPair m_letters{};
    Cups m_cups;
};

/// A state's own clock and the progress of its play, which table objects are handed at every update.
#pragma once

#include "Engine/Core/Time.h"
#include "Game/GameEnums.h"

#include <array>

class Random;

class GameContext
{
public:
    /// How far a table or a minigame has got. Other states stay at PLAYSTATE_NONE.
    enum EGameState : int
    {
        PLAYSTATE_INTRO,
        PLAYSTATE_FLYBY,
        PLAYSTATE_321GO,
        PLAYSTATE_PLAYING,
        PLAYSTATE_PAUSED,
        PLAYSTATE_RESULTS,
        PLAYSTATE_FAILED,
        PLAYSTATE_NONE
    };

    void Initialise(Time now, Random& random) { Reset(now, random); }

    /// Starts afresh: no play, no letters, and no time passed.
    void Reset(Time now, Random& random)
    {
        *this = {};
        m_current = now;
        m_random = &random;
    }

    void Update(Time total)
    {
        m_delta = total - m_current;
        m_current = total;
    }

    void SetGameState(EGameState state) { m_playState = state; }
    EGameState GetGameState() const { return m_playState; }

    Time GetCurrentTime() const { return m_current; }
    /// The same clock as GetCurrentTime: a change of play state does not restart it.
    Time GetStateTime() const { return m_current; }
    Time GetTimeDelta() const { return m_delta; }
    float GetTimeDeltaSeconds() const { return m_delta.TimeInSecondsAsFloat(); }

    Random& GetRandom() const { return *m_random; }

    /// The letters of the current attempt at a table.
    void SetLetterCollected(ELetterType letter, bool collected) { m_letters[letter] = collected; }
    bool GetLetterCollected(ELetterType letter) const { return m_letters[letter]; }

private:
    std::array<bool, kNumLetters> m_letters{};
    EGameState m_playState = PLAYSTATE_NONE;
    Time m_current;
    Time m_delta;
    Random* m_random = nullptr;
};

/// Owns the game's states, keeps one of them current, and carries out the changes that they ask for.
#pragma once

#include "Engine/Core/FArray.h"
#include "Engine/Core/Singleton.h"
#include "Game/GameState.h"

#include <array>
#include <cassert>
#include <memory>

/// One change is pending at a time, and a later request replaces an earlier one. A set or a pop takes effect at the end
/// of the step that asked for it, a push at the start of the next.
class StateMachine : public Singleton<StateMachine>
{
public:
    /// Makes the state of class T, under its number. All are made before Initialise.
    template <typename T>
    T& CreateState()
    {
        m_gameStates[T::kState] = std::make_unique<T>();
        return GetGameState<T>();
    }

    /// Initialises every state, and enters the first.
    void Initialise(EGameState first, Time now, Random& random);
    void Terminate();
    void Update(Time step);
    void Render(GFX::Renderer& renderer);

    /// Leaves the current state and enters another.
    void SetNextState(EGameState state);
    /// Enters a state without leaving the current one. Refused when the return stack is full.
    void PushState(EGameState state);
    /// Leaves the current state and resumes the one that pushed it, without entering it. Ignored when there is none.
    void PopState();
    bool AwaitingStateChange() const { return m_transition != TRANSITION_NONE; }
    /// True from the request for a change until the state that it ends in has had a step and has something to show.
    bool IsBetweenScreens() const;

    GameState& GetGameState(EGameState state) const
    {
        assert(m_gameStates[state]);
        return *m_gameStates[state];
    }

    template <typename T>
    T& GetGameState() const
    {
        return static_cast<T&>(GetGameState(T::kState));
    }

    EGameState FindGameStateType(const GameState* state) const;
    /// GAMESTATE_NONE before Initialise and after Terminate.
    EGameState GetCurrentState() const { return FindGameStateType(m_current); }
    StateContext& GetStateContext() { return m_context; }

private:
    enum EStateTransition : int
    {
        TRANSITION_SET,
        TRANSITION_PUSH,
        TRANSITION_POP,
        TRANSITION_NONE
    };

    static constexpr int kReturnStackSize = 6;

    void SetState(EGameState state);
    void Request(EGameState state, EStateTransition transition);
    void CarryOutChange();

    std::array<std::unique_ptr<GameState>, kNumGameStates> m_gameStates;
    StateContext m_context;
    GameState* m_current = nullptr;
    bool m_currentHasStepped = false;
    EGameState m_next = GAMESTATE_NONE;
    EStateTransition m_transition = TRANSITION_NONE;
    FArray<EGameState, kReturnStackSize> m_returnStack;
};

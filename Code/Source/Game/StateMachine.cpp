/*
 * Runs the current state step by step and carries out the changes of state. SetNextState,
 * PushState and PopState only record a request, which Update acts on; Render draws what is current
 * at that moment. The return stack remembers the states that were pushed over, which stay entered
 * meanwhile. Update needs a current state, so Initialise has to come first.
 */
#include "Game/StateMachine.h"

namespace
{
void RenderState(GameState& state, GFX::Renderer& renderer)
{
    state.BeginRender();
    state.Render(renderer);
    state.EndRender();
}
} // namespace

void StateMachine::Initialise(EGameState first, Time now, Random& random)
{
    m_context = {.step = Time(), .total = now, .random = &random, .machine = this, .loadTarget = GAMESTATE_NONE};
    for (const auto& state : m_gameStates)
    {
        if (state)
            state->Initialise(m_context);
    }

    SetState(first);
    // Drops requests and return states left by the calls to Initialise and the first Enter.
    Request(GAMESTATE_NONE, TRANSITION_NONE);
    m_returnStack.Clear();
}

void StateMachine::Terminate()
{
    if (!m_current)
        return;
    m_current->Leave();
    m_current->Terminate();
    m_current = nullptr;
}

void StateMachine::Update(Time step)
{
    // A push from the last step, or a request made by an Enter, is still waiting here.
    if (AwaitingStateChange())
        CarryOutChange();

    m_context.step = step;
    m_context.total += step;
    m_current->Update(m_context);
    m_currentHasStepped = true;

    // Leave comes first, while m_current still points to the old state. A push is not handled
    // here, as it does not leave the state beneath.
    if (m_transition == TRANSITION_SET || m_transition == TRANSITION_POP)
    {
        m_current->Leave();
        CarryOutChange();
    }
}

void StateMachine::Render(GFX::Renderer& renderer)
{
    if (!m_current)
        return;
    // Only the state directly beneath is drawn, not a whole pile of pop-ups.
    if (m_current->IsPopup() && !m_returnStack.IsEmpty())
        RenderState(GetGameState(m_returnStack[m_returnStack.GetSize() - 1]), renderer);
    RenderState(*m_current, renderer);
}

void StateMachine::SetNextState(EGameState state)
{
    Request(state, TRANSITION_SET);
}

void StateMachine::PushState(EGameState state)
{
    if (m_returnStack.IsFull())
        return;
    m_returnStack.Append(GetCurrentState());
    Request(state, TRANSITION_PUSH);
}

void StateMachine::PopState()
{
    if (m_returnStack.IsEmpty())
        return;
    const int last = m_returnStack.GetSize() - 1;
    Request(m_returnStack[last], TRANSITION_POP);
    m_returnStack.Remove(last);
}

bool StateMachine::IsBetweenScreens() const
{
    return m_current && (AwaitingStateChange() || !m_currentHasStepped || m_current->IsPassingThrough());
}

EGameState StateMachine::FindGameStateType(const GameState* state) const
{
    // The test for null keeps it from matching a slot that holds no state.
    for (int i = 0; state && i < kNumGameStates; ++i)
    {
        if (m_gameStates[i].get() == state)
            return static_cast<EGameState>(i);
    }
    return GAMESTATE_NONE;
}

void StateMachine::SetState(EGameState state)
{
    // Set before Enter, so that GetCurrentState already gives the new state there.
    m_current = &GetGameState(state);
    m_current->Enter(m_context);
}

void StateMachine::Request(EGameState state, EStateTransition transition)
{
    m_next = state;
    m_transition = transition;
}

/// The request is cleared first, so that one made by the new state's Enter stands until the next step.
void StateMachine::CarryOutChange()
{
    const EGameState next = m_next;
    const bool resumes = m_transition == TRANSITION_POP;
    Request(GAMESTATE_NONE, TRANSITION_NONE);
    m_currentHasStepped = false;

    if (resumes)
        m_current = &GetGameState(next);
    else
        SetState(next);
}

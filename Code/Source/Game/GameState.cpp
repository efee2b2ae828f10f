/*
 * Gives a screen its shared parts: a game context, a pointer and an active flag. Initialise sets
 * up the first two, Enter restarts the context, Update runs it on the game's clock, and Render
 * puts the pointer where the pointing controller is.
 */
#include "Game/GameState.h"

#include "Engine/Input/InputSystem.h"

GameState::GameState()
{
    m_cursor.SetActive(true);
}

void GameState::Initialise(StateContext& context)
{
    m_gameContext.Initialise(context.total, *context.random);
    if (m_cursor.IsActive())
        m_cursor.Initialise(kScreenBounds);
}

void GameState::Terminate()
{
    m_active = false;
}

void GameState::Enter(StateContext& context)
{
    m_active = true;
    // A state resumed by a pop is not entered, so its context runs on instead.
    m_gameContext.Reset(context.total, *context.random);
}

void GameState::Leave()
{
    m_active = false;
}

void GameState::Update(StateContext& context)
{
    m_gameContext.Update(context.total);
}

void GameState::Render(GFX::Renderer& renderer)
{
    const Controller* pointer = InputSystem::GetInstance().FindController(CONTROLLERTYPE_POINTER);
    if (!m_cursor.IsActive() || !pointer)
        return;
    m_cursor.SetPos({static_cast<float>(pointer->GetActionValue(ACTIONTYPE_POINTER_X)),
                     static_cast<float>(pointer->GetActionValue(ACTIONTYPE_POINTER_Y))});
    m_cursor.Render(renderer);
}

void GameState::SetGameState(GameContext::EGameState state)
{
    m_gameContext.SetGameState(state);
}

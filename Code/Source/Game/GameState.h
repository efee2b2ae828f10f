/// The base of every screen, from the title to table play and its pop-ups.
#pragma once

#include "Engine/Core/Fader.h"
#include "Game/Cursor.h"
#include "Game/GameContext.h"
#include "Game/StateContext.h"

/// A state is made and initialised once, then entered and left any number of times. Each concrete state names its
/// number as `static constexpr EGameState kState`.
class GameState
{
public:
    GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    virtual ~GameState() = default;

    virtual void Initialise(StateContext& context);
    virtual void Terminate();
    virtual void Enter(StateContext& context);
    virtual void Leave();
    virtual void Update(StateContext& context);
    /// Draws the pointer, so a screen calls it last.
    virtual void Render(GFX::Renderer& renderer);
    virtual void BeginRender() {}
    virtual void EndRender() {}
    virtual void SetGameState(GameContext::EGameState state);

    /// True while the state is only on its way to another picture, and has none of its own worth showing.
    virtual bool IsPassingThrough() const { return false; }
    /// A pop-up is drawn over the state that pushed it.
    bool IsPopup() const { return m_isPopup; }
    /// True between Enter and Leave, also while another state is pushed over this one.
    bool IsActive() const { return m_active; }
    const GameContext& GetGameContext() const { return m_gameContext; }

protected:
    enum EFadePhase : int
    {
        FADEPHASE_IN,
        FADEPHASE_RUNNING,
        FADEPHASE_OUT
    };

    void FadeUp()
    {
        m_fadePhase = FADEPHASE_IN;
        Fader::GetInstance().FadeUp();
    }
    void FadeDown()
    {
        m_fadePhase = FADEPHASE_OUT;
        Fader::GetInstance().FadeDown();
    }
    /// Moves the fade on by a step. True when it is over.
    static bool StepFade()
    {
        Fader::GetInstance().Update();
        return !Fader::GetInstance().Busy();
    }

    GameContext m_gameContext;
    Cursor m_cursor;
    EFadePhase m_fadePhase = FADEPHASE_IN;
    bool m_isPopup = false;

private:
    bool m_active = false;
};

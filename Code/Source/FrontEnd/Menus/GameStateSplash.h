/// The logos that open the game. They cannot be skipped.
#pragma once

#include "Engine/Core/Timer.h"
#include "FrontEnd/Widgets/FrontEndBackdrop.h"
#include "Game/GameState.h"

#include <memory>

// Built directly on GameState, so it steps its own fades and draws its own picture. One backdrop
// is set up anew for each picture, with m_pictureIndex as the place in the sequence. The timer is
// owned here.
class GameStateSplash : public GameState
{
public:
    static constexpr EGameState kState = GAMESTATE_SPLASH;

    void Enter(StateContext& context) override;
    void Leave() override;
    void Update(StateContext& context) override;
    void Render(GFX::Renderer& renderer) override;

private:
    void ShowPicture(int index);
    void MoveOn(StateMachine& machine);

    FrontEndBackdrop m_picture;
    int m_pictureIndex = 0;
    std::unique_ptr<Timer> m_timer = Timer::CreateTimer();
};

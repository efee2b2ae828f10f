/*
 * Shows a row of pictures, fading each one up and down, and then hands over to the loading of the
 * profile. Update steps through the fade phases; when a fade down ends, MoveOn either shows the
 * next picture, which starts a new fade up, or sets the next state.
 */
#include "FrontEnd/Menus/GameStateSplash.h"

#include "Engine/Sound/SoundSystem.h"
#include "FrontEnd/Profiles/GameStateProfileLoad.h"
#include "GFX/Renderer.h"
#include "Game/StateMachine.h"

namespace
{
constexpr std::string_view kPictures[] = {"CONSOLESPLASH", "KAVSPLASH", "FNQSPLASH", "TDLSPLASH"};
/// From the start of one fade down to the start of the next.
constexpr Time kTimePerPicture{5000};
} // namespace

void GameStateSplash::Enter(StateContext& context)
{
    GameState::Enter(context);
    m_timer->Reset();
    SoundSystem::GetInstance().StopAll();
    ShowPicture(0);
}

void GameStateSplash::Leave()
{
    m_picture.Terminate();
    GameState::Leave();
}

void GameStateSplash::Update(StateContext& context)
{
    GameState::Update(context);
    m_timer->UpdateTimer();
    switch (m_fadePhase)
    {
    case FADEPHASE_IN:
        if (StepFade())
            m_fadePhase = FADEPHASE_RUNNING;
        break;
    case FADEPHASE_RUNNING:
        if (m_timer->GetTimeSinceStart() > kTimePerPicture)
        {
            FadeDown();
            // Reset here and not in ShowPicture, so the next picture's time includes this fade
            // down and its own fade up. The first picture's time runs from Enter.
            m_timer->Reset();
        }
        break;
    case FADEPHASE_OUT:
        if (StepFade())
            MoveOn(*context.machine);
        break;
    }
}

void GameStateSplash::Render(GFX::Renderer& renderer)
{
    renderer.SetCamera(nullptr);
    m_picture.Render(renderer);
}

void GameStateSplash::ShowPicture(int index)
{
    m_pictureIndex = index;
    m_picture.Setup(kPictures[index]);
    FadeUp();
}

void GameStateSplash::MoveOn(StateMachine& machine)
{
    // With four pictures, index 3 gives 4 < 4, which is false, and the sequence ends.
    if (m_pictureIndex + 1 < std::ssize(kPictures))
    {
        ShowPicture(m_pictureIndex + 1);
        return;
    }
    machine.GetGameState<GameStateProfileLoad>().SetNextStates(GAMESTATE_TITLE, GAMESTATE_LANGUAGESELECT);
    machine.SetNextState(GAMESTATE_PROFILELOAD);
}

/*
 * Draws the title picture with a blinking prompt over it, and moves on to the profile selection
 * through the loading state once start is released. Update steps the fades and looks at the input
 * only in the running phase, so a release during a fade has no effect. Render also drives the
 * blink.
 */
#include "FrontEnd/Menus/GameStateTitle.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Input/InputSystem.h"
#include "FrontEnd/Menus/MenuMusic.h"
#include "FrontEnd/Widgets/MenuArt.h"
#include "GFX/Renderer.h"
#include "Game/LanguageStrings.h"
#include "Game/StateMachine.h"

namespace
{
constexpr Vec3 kPromptPosition{400, 35, 0};
// Two units to the left of the prompt, so the black copy shows along its left side.
constexpr Vec3 kShadowPosition{398, 35, 0};
constexpr Colour kPromptColour{255, 255, 0, 255};
constexpr float kPromptScale = 0.75f;
constexpr float kPromptWrapWidth = 400.0f;
// Counted in calls of Render, not in time: 40 frames shown, then 40 hidden.
constexpr int kBlinkFrames = 40;

bool IsStartReleased()
{
    InputSystem& input = InputSystem::GetInstance();
    // May be null when there is no pointer, in which case only the start action of controller 0
    // counts.
    const Controller* pointer = input.FindController(CONTROLLERTYPE_POINTER);
    return input.GetController(0).IsActionReleased(ACTIONTYPE_START) ||
           (pointer != nullptr && pointer->IsActionReleased(ACTIONTYPE_POINTER_SELECT));
}
} // namespace

void GameStateTitle::Enter(StateContext& context)
{
    GameState::Enter(context);
    m_picture.Setup("TITLESCREEN");
    m_prompt.Initialise(MenuArt::GetLargeFont());
    m_prompt.SetText(GetText(TEXT_PRESS_TO_START));
    m_prompt.SetScale(kPromptScale);
    m_prompt.SetLineWidth(kPromptWrapWidth);
    m_framesSinceBlink = 0;
    StartMenuMusic();
    FadeUp();
}

void GameStateTitle::Leave()
{
    AnimationSystem::GetInstance().StopAll();
    m_prompt.Terminate();
    m_picture.Terminate();
    GameState::Leave();
}

void GameStateTitle::Update(StateContext& context)
{
    GameState::Update(context);
    switch (m_fadePhase)
    {
    case FADEPHASE_IN:
        if (StepFade())
            m_fadePhase = FADEPHASE_RUNNING;
        break;
    case FADEPHASE_RUNNING:
        if (IsStartReleased())
        {
            FadeDown();
            // The loading state finds its destination in the context, so this is set before the
            // fade ends and that state is requested.
            context.loadTarget = GAMESTATE_PROFILESELECT;
        }
        break;
    case FADEPHASE_OUT:
        if (StepFade())
            context.machine->SetNextState(GAMESTATE_LOADING);
        break;
    }
}

void GameStateTitle::Render(GFX::Renderer& renderer)
{
    renderer.SetCamera(nullptr);
    m_picture.Render(renderer);
    if (m_promptVisible)
    {
        // The shadow goes first so that the prompt covers it. Both are the same text item, moved
        // and recoloured before each draw.
        RenderPrompt(renderer, kShadowPosition, COLOUR_BLACK);
        RenderPrompt(renderer, kPromptPosition, kPromptColour);
    }
    // Comes after the drawing, so a switch shows from the next frame on.
    Blink();
    GameState::Render(renderer);
}

void GameStateTitle::Blink()
{
    if (++m_framesSinceBlink < kBlinkFrames)
        return;
    m_framesSinceBlink = 0;
    m_promptVisible = !m_promptVisible;
}

void GameStateTitle::RenderPrompt(GFX::Renderer& renderer, const Vec3& position, Colour colour)
{
    m_prompt.SetLocalPosition(position);
    m_prompt.SetColour(colour);
    m_prompt.Render(renderer);
}

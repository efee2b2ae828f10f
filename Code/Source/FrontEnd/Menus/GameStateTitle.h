/// The title picture, with a blinking prompt to press a button.
#pragma once

#include "Engine/Gui/GuiWTextItem.h"
#include "FrontEnd/Widgets/FrontEndBackdrop.h"
#include "Game/GameState.h"

// The prompt and its shadow share one text item, which is why RenderPrompt takes a position and a
// colour. m_promptVisible and m_framesSinceBlink hold the state of the blink, which goes on during
// the fades too.
class GameStateTitle : public GameState
{
public:
    static constexpr EGameState kState = GAMESTATE_TITLE;

    void Enter(StateContext& context) override;
    void Leave() override;
    void Update(StateContext& context) override;
    void Render(GFX::Renderer& renderer) override;

private:
    void Blink();
    void RenderPrompt(GFX::Renderer& renderer, const Vec3& position, Colour colour);

    FrontEndBackdrop m_picture;
    GuiWTextItem m_prompt;
    bool m_promptVisible = true;
    int m_framesSinceBlink = 0;
};

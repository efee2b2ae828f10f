/// The loading screen: prepares the context's load target a little at a time, so that its icon keeps turning.
#pragma once

#include "App/LoadingPlan.h"
#include "GFX/Frame.h"
#include "GFX/RenderableSprite.h"
#include "Game/GameState.h"

#include <optional>

/// However many steps a frame runs, it loads at most one texture of a list and one single texture.
class GameStateLoading : public GameState
{
public:
    static constexpr EGameState kState = GAMESTATE_LOADING;

    void Initialise(StateContext& context) override;
    void Enter(StateContext& context) override;
    void Update(StateContext& context) override;
    void Render(GFX::Renderer& renderer) override;

private:
    bool TryStep(const LoadingStep& step);

    GFX::Frame m_iconFrame;
    GFX::Frame m_spinFrame;
    GFX::RenderableSprite m_icon;
    GFX::RenderableSprite m_spin;

    /// Made at the first update, since the target may be set after Enter.
    std::optional<LoadingPlan> m_plan;
    std::size_t m_step = 0;
    int m_frameCount = 0;
    bool m_loaderStepTaken = false;
    bool m_textureTaken = false;
};

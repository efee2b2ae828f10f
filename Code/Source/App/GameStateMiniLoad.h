/// The start-up loader: spins a built-in icon while it reads the fonts, the texts, the pointers and the loading screen.
#pragma once

#include "GFX/Frame.h"
#include "GFX/RenderableSprite.h"
#include "GFX/Texture.h"

#include <memory>

namespace GFX
{
class GraphicsDevice;
}

/// It runs before the state machine exists, so it is not a GameState: Game updates and draws it once a frame.
class GameStateMiniLoad
{
public:
    void SetGraphicsDevice(GFX::GraphicsDevice& device) { m_device = &device; }

    void Enter();
    void Leave();
    /// True when all is loaded.
    bool Update();
    void Render(GFX::Renderer& renderer);

private:
    enum class Phase
    {
        StartUpData,
        LoadingScreen,
        White,
        Done
    };

    void AdvancePhase();
    static void LoadStartUpData();

    GFX::GraphicsDevice* m_device = nullptr;
    std::unique_ptr<GFX::Texture> m_iconTexture;
    GFX::Frame m_iconFrame;
    GFX::RenderableSprite m_icon;
    Phase m_phase = Phase::Done;
    int m_frameCount = 0;
    bool m_loaderStepTaken = false;
};

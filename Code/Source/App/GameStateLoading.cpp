/*
 * Works through a loading plan in small steps between frames, then sends the machine to the target
 * state. Render counts the frames and clears the two flags that allow one loader update and one
 * single texture for each frame, so several updates between two renders keep to those limits. A
 * step is begun only while the resource loader is idle, which keeps the plan in order.
 */
#include "App/GameStateLoading.h"

#include "Engine/Resources/ResourceManager.h"
#include "Engine/Sound/SoundSystem.h"
#include "Game/StateMachine.h"
#include "Table/Data/GameResourceLoader.h"

#include <utility>

namespace
{
constexpr Vec3 kIconPosition(400.0f, 300.0f, 0.0f);
constexpr Vec3 kSpinPosition(475.0f, 300.0f, 0.0f);
constexpr float kIconRadiansPerFrame = -0.05f;
} // namespace

void GameStateLoading::Initialise(StateContext& context)
{
    GameState::Initialise(context);
    m_icon.Initialise(m_iconFrame, FindTexture("LOADINGICON"));
    m_spin.Initialise(m_spinFrame, FindTexture("LOADINGICONSPIN"));
    m_iconFrame.SetLocalPosition(kIconPosition);
    m_spinFrame.SetLocalPosition(kSpinPosition);
}

void GameStateLoading::Enter(StateContext& context)
{
    GameState::Enter(context);
    if (SoundSystem::GetInstance().IsStreamPlaying())
        SoundSystem::GetInstance().StopAndUnloadAllStreams();

    m_plan.reset();
    m_step = 0;
    m_frameCount = 0;
}

void GameStateLoading::Update(StateContext& context)
{
    GameState::Update(context);
    // The player sees this screen before the disc is touched.
    if (m_frameCount == 0)
        return;
    if (!m_plan)
        m_plan = PlanLoading(context.loadTarget, *context.machine);

    GameResourceLoader& loader = GameResourceLoader::GetInstance();
    if (!std::exchange(m_loaderStepTaken, true))
        loader.Update();
    const auto isLoaderIdle = [&] { return loader.GetState() == GameResourceLoader::LOADERSTATE_IDLE; };

    if (isLoaderIdle() && m_step < m_plan->size() && TryStep((*m_plan)[m_step]))
        ++m_step;
    // The loader is asked again, because the step just taken may have given it something to load.
    if (isLoaderIdle() && m_step == m_plan->size())
        context.machine->SetNextState(std::exchange(context.loadTarget, GAMESTATE_NONE));
}

void GameStateLoading::Render(GFX::Renderer& renderer)
{
    // The angle comes from the number of frames drawn, not from time: a full turn takes about 126
    // of them.
    m_icon.GetSprite().SetRotationRadiansZ(kIconRadiansPerFrame * static_cast<float>(m_frameCount));
    m_icon.Render(renderer);
    m_spin.Render(renderer);

    ++m_frameCount;
    m_loaderStepTaken = false;
    m_textureTaken = false;
}

/// False for a texture when this frame has had one.
bool GameStateLoading::TryStep(const LoadingStep& step)
{
    if (const auto* action = std::get_if<std::function<void()>>(&step))
    {
        (*action)();
        return true;
    }

    // A refused texture is not lost: m_step stays where it is, and the same step is tried again
    // after the next render.
    if (std::exchange(m_textureTaken, true))
        return false;
    GameResourceLoader::GetInstance().LoadTexture(std::get<ResInfoTexture>(step));
    return true;
}

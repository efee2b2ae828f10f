/*
 * Shows a turning icon while the start-up data and the loading screen's resources are loaded, then
 * a white screen, and reports the end through Update's result. AdvancePhase goes from StartUpData
 * through LoadingScreen and White to Done, by one phase a call at most. Render counts the frames,
 * and Update does nothing until kSettlingFrames have been drawn since the count was last reset.
 * The graphics device must be set before Enter.
 */
#include "App/GameStateMiniLoad.h"

#include "App/MiniLoadIcon.h"
#include "Engine/Core/System.h"
#include "Engine/Resources/ResourceFactory.h"
#include "GFX/GraphicsDevice.h"
#include "GFX/Renderer.h"
#include "GFX/TGAImg.h"
#include "Game/GameManager.h"
#include "Table/Data/GameResourceLoader.h"

#include <utility>

namespace
{
constexpr Vec3 kIconPosition(700.0f, 100.0f, 0.0f);
constexpr float kIconScale = 1.5f;
constexpr float kIconRadiansPerFrame = -0.25f;

/// The black screen is shown for this long before the loading starts, and the white one after it.
constexpr int kSettlingFrames = 3;

void LoadLanguages()
{
    Language& language = Language::GetInstance();
    language.Initialise();
    language.LoadLanguages(kGameLanguages);

    // Game has set this option before there were any languages; now that they are loaded it is set
    // again.
    GameOptions options = GameManager::GetInstance().GetOptions();
    options.language = System::GetInstance().GetSystemLanguage(System::SYSTEMLOCALE_EUROPEAN);
    GameManager::GetInstance().SetOptions(options, true);
}

bool IsLoaderIdle()
{
    return GameResourceLoader::GetInstance().GetState() == GameResourceLoader::LOADERSTATE_IDLE;
}
} // namespace

void GameStateMiniLoad::Enter()
{
    GFX::TGAImg image;
    image.Load(MiniLoadIcon_Get());
    m_iconTexture = ResourceFactory::GetInstance().CreateTexture(image);
    m_icon.Initialise(m_iconFrame, m_iconTexture.get());
    m_icon.GetSprite().SetScale(kIconScale);
    m_iconFrame.SetLocalPosition(kIconPosition);

    m_device->SetDeviceClearColour(0, 0, 0);
    m_phase = Phase::StartUpData;
    m_frameCount = 0;
    m_loaderStepTaken = true;
}

void GameStateMiniLoad::Leave()
{
    // The icon was initialised with a plain pointer to the texture, so it is terminated before the
    // texture is released.
    m_icon.Terminate();
    m_iconTexture.reset();
}

bool GameStateMiniLoad::Update()
{
    if (m_frameCount < kSettlingFrames)
        return false;

    // Render clears the flag, so the loader moves on once for each frame drawn, however often
    // Update is called.
    if (!std::exchange(m_loaderStepTaken, true))
        GameResourceLoader::GetInstance().Update();
    AdvancePhase();
    m_icon.GetSprite().SetRotationRadiansZ(kIconRadiansPerFrame * static_cast<float>(m_frameCount));
    return m_phase == Phase::Done;
}

void GameStateMiniLoad::Render(GFX::Renderer& renderer)
{
    ++m_frameCount;
    if (m_phase == Phase::White)
        renderer.SetClearColour(COLOUR_WHITE);
    else
        m_icon.Render(renderer);
    m_loaderStepTaken = false;
}

void GameStateMiniLoad::AdvancePhase()
{
    if (m_phase == Phase::StartUpData)
    {
        LoadStartUpData();
        m_phase = Phase::LoadingScreen;
    }
    else if (m_phase == Phase::LoadingScreen && IsLoaderIdle())
    {
        m_device->SetDeviceClearColour(255, 255, 255);
        m_phase = Phase::White;
        // Counting starts again, so that the white screen is also drawn for kSettlingFrames before
        // the phase ends.
        m_frameCount = 0;
    }
    else if (m_phase == Phase::White)
    {
        m_phase = Phase::Done;
    }
}

/// Everything at once, except the loading screen's list, which is only begun.
void GameStateMiniLoad::LoadStartUpData()
{
    GameResourceLoader& loader = GameResourceLoader::GetInstance();
    loader.LoadFonts();
    LoadLanguages();

    loader.LoadResourceFile("DATA\\FRONTEND\\POINTERS.TXT");
    // This list is loaded to its end within the call, before the next one is begun. That next one
    // is left to Update, one loader step a frame, while the icon turns.
    while (!IsLoaderIdle())
        loader.Update();
    loader.LoadResourceFile("DATA\\FRONTEND\\LOADING\\RESOURCES.TXT");
}

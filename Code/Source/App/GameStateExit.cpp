/*
 * Releases the sound, the resources and the language texts as soon as the state is entered.
 */
#include "App/GameStateExit.h"

#include "Engine/Resources/ResourceManager.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/Text/Language.h"

void GameStateExit::Enter(StateContext& context)
{
    GameState::Enter(context);
    // The pointer's textures go with everything else.
    m_cursor.SetActive(false);
    FreeResources();
}

void GameStateExit::FreeResources()
{
    // Sound ends before the resources are cleared, as in Game::Terminate.
    SoundSystem::GetInstance().Terminate();
    ResourceManager::GetInstance().ClearAll();
    Language::GetInstance().Terminate();
}

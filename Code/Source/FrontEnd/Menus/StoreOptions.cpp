/*
 * Takes the current options, replaces the language and both volumes with those in effect, and sets
 * the whole again, so the other options keep their values.
 */
#include "FrontEnd/Menus/StoreOptions.h"

#include "Engine/Sound/SoundSystem.h"
#include "Engine/Text/Language.h"
#include "Game/GameManager.h"

void StoreCurrentOptions()
{
    GameManager& manager = GameManager::GetInstance();
    GameOptions options = manager.GetOptions();
    options.language = Language::GetInstance().GetCurrentLanguage();
    options.musicVolume = SoundSystem::GetInstance().GetStreamVolume();
    options.sfxVolume = SoundSystem::GetInstance().GetSampleVolume();
    manager.SetOptions(options, true);
}

/*
 * Starts and stops the menu stream only when that changes something, so screens can call
 * StartMenuMusic on every entry without restarting the music.
 */
#include "FrontEnd/Menus/MenuMusic.h"

#include "Engine/Sound/SoundSystem.h"
#include "Game/GameEnums.h"

void StartMenuMusic()
{
    SoundSystem& sound = SoundSystem::GetInstance();
    if (!sound.IsStreamPlaying())
        sound.PlayStream(s_pMenuMusicFilename, true);
}

void StopMenuMusic()
{
    SoundSystem& sound = SoundSystem::GetInstance();
    if (sound.IsStreamPlaying())
        sound.StopAndUnloadAllStreams();
}

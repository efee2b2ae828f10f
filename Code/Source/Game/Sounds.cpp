/*
 * Starts a sound effect by its number, keeping SOUND_NONE from the sound system.
 */
#include "Game/Sounds.h"

#include "Engine/Sound/SoundSystem.h"

int PlaySound(ESounds sound)
{
    return sound == SOUND_NONE ? -1 : SoundSystem::GetInstance().PlaySample(sound);
}

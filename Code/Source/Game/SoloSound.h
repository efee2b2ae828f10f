/// Plays a sound that is asked for over and over, without letting it overlap itself.
#pragma once

#include "Engine/Sound/SoundSystem.h"
#include "Game/Sounds.h"

class SoloSound
{
public:
    /// Does nothing while the sound last started here is still playing.
    void Play(ESounds sound)
    {
        if (!SoundSystem::GetInstance().IsInstanceValid(m_instance))
            m_instance = PlaySound(sound);
    }

    void Stop() { SoundSystem::GetInstance().StopSample(m_instance); }

    /// Lets the sound play out, but no longer waits for it.
    void Forget() { *this = {}; }

private:
    int m_instance = -1;
};

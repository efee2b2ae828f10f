/*
 * Keeps each sound asked for, bar SOUND_NONE, until TakeSounds empties the list.
 */
#include "Tests/Support/SoundRecord.h"

#include <utility>

namespace
{
std::vector<ESounds> g_sounds;
}

int PlaySound(ESounds sound)
{
    if (sound != SOUND_NONE)
        g_sounds.push_back(sound);
    return -1;
}

std::vector<ESounds> TakeSounds()
{
    return std::exchange(g_sounds, {});
}

/*
 * Passes each source, or null for none, on to the host.
 */
#include "Console/AI.h"

void AIInit()
{
    AISetSource(nullptr);
}

void AIReset()
{
    AISetSource(nullptr);
}

void AISetSource(Console::SoundSource* source)
{
    Console::SetSoundSource(source);
}

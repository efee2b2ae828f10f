/// Places the mixer's voices between the speakers.
#pragma once

#include "Console/AX.h"

/// Pans run from 0, the left speaker, to 127. A voice in the centre is at full volume on both.
constexpr int MIX_PAN_CENTRE = 64;

enum MIXSoundMode : int
{
    MIX_SOUND_MODE_MONO,
    MIX_SOUND_MODE_STEREO
};

void MIXInitSpecifyMem();

/// In mono, every voice is in the centre.
void MIXSetSoundMode(MIXSoundMode mode);
void MIXSetPan(AXVoice& voice, int pan);
void MIXReleaseChannel(AXVoice& voice);

/// Hands the changes since the last call to the voices. To be called once an audio frame.
void MIXUpdateSettings();

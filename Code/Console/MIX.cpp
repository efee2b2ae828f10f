/*
 * Keeps a pan for each voice and one sound mode, and turns them into left and right volumes. The
 * setters only store their values and mark the desk as changed; MIXUpdateSettings then sends every
 * connected voice its balance in one pass.
 */
#include "Console/MIX.h"

#include <algorithm>

namespace
{
constexpr int kPanRight = 127;

struct Channel
{
    AXVoice* voice = nullptr;
    int pan = MIX_PAN_CENTRE;
};

struct Desk
{
    std::array<Channel, AX_MAX_VOICES> channels;
    MIXSoundMode mode = MIX_SOUND_MODE_STEREO;
    bool changed = false;
};

Desk g_desk;

/// The nearer speaker stays at full volume while the further one fades.
void ApplyPan(AXVoice& voice, int pan)
{
    // Pan 32 gives 95/63 of unity on the left, which the cap below cuts to unity, and half on the
    // right.
    const int left = AX_UNITY_VOLUME * (kPanRight - pan) / (kPanRight - MIX_PAN_CENTRE);
    const int right = AX_UNITY_VOLUME * pan / MIX_PAN_CENTRE;
    AXSetVoiceBalance(voice, std::min(left, AX_UNITY_VOLUME), std::min(right, AX_UNITY_VOLUME));
}
} // namespace

void MIXInitSpecifyMem()
{
    g_desk = {};
}

void MIXSetSoundMode(MIXSoundMode mode)
{
    g_desk.mode = mode;
    g_desk.changed = true;
}

void MIXSetPan(AXVoice& voice, int pan)
{
    g_desk.channels[AXGetVoiceIndex(voice)] = {&voice, std::clamp(pan, 0, kPanRight)};
    g_desk.changed = true;
}

void MIXReleaseChannel(AXVoice& voice)
{
    // Otherwise later updates would go on setting this voice's balance.
    g_desk.channels[AXGetVoiceIndex(voice)] = {};
}

void MIXUpdateSettings()
{
    if (!g_desk.changed)
        return;
    g_desk.changed = false;
    for (const Channel& channel : g_desk.channels)
    {
        if (channel.voice)
            ApplyPan(*channel.voice, g_desk.mode == MIX_SOUND_MODE_MONO ? MIX_PAN_CENTRE : channel.pan);
    }
}

#include "Console/AX.h"

#include "Console/AI.h"
#include "Console/AXVoice.h"
#include "Console/Limiter.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace
{
static_assert(AX_SAMPLE_RATE == Console::kSoundRate);
static_assert(AX_OUTPUT_DELAY == Limiter::kLookAheadSamples);

using Sum = std::array<AXVoice::Stereo, Console::kSoundBlockSamples>;

struct Mixer final : Console::SoundSource
{
    void MixBlock(Console::SoundBlock block) override;
    void SkipBlock() override;
    void Cut(AXVoice& voice);

    /// Each voice is made afresh when it is acquired.
    std::array<std::optional<AXVoice>, AX_MAX_VOICES> voices;
    /// A queue, so that an index which the game still remembers comes round again as late as it can.
    std::deque<int> freeIndices;
    /// Oldest first.
    std::vector<AXVoice*> held;
    AXFrameCallback callback = nullptr;

    /// Whether the last frame was mixed rather than skipped, so that a voice which is cut now has been heard.
    bool heard = false;
    /// The fades of the voices that were cut since the last frame, which begin the next.
    Sum fadeOuts{};
    Limiter limiter;
};

Mixer g_mixer;

void Mixer::MixBlock(Console::SoundBlock block)
{
    heard = true;
    if (callback)
        callback();
    Sum sum = std::exchange(fadeOuts, {});
    for (AXVoice* voice : held)
        voice->MixInto(sum);
    limiter.Process(sum, block);
}

void Mixer::SkipBlock()
{
    heard = false;
    if (callback)
        callback();
    for (AXVoice* voice : held)
        voice->Skip(Console::kSoundBlockSamples);
    fadeOuts = {};
    limiter.Reset();
}

/// A voice that stops while it is heard fades out instead of leaving a step in the mix.
void Mixer::Cut(AXVoice& voice)
{
    if (heard)
        voice.FadeOutInto(fadeOuts);
    voice.SetRunning(false);
}

void DropVoiceBelow(int priority)
{
    const auto weakest = std::ranges::min_element(g_mixer.held, {}, &AXVoice::GetPriority);
    if (weakest == g_mixer.held.end() || (*weakest)->GetPriority() >= priority)
        return;
    AXVoice& voice = **weakest;
    AXFreeVoice(voice);
    if (voice.GetDropCallback())
        voice.GetDropCallback()(voice);
}
} // namespace

void AXInitSpecifyMem(int voiceCount)
{
    g_mixer = {};
    for (int index = 0; index < std::min(voiceCount, AX_MAX_VOICES); ++index)
        g_mixer.freeIndices.push_back(index);
    AISetSource(&g_mixer);
}

void AXQuit()
{
    AISetSource(nullptr);
    g_mixer = {};
}

void AXRegisterCallback(AXFrameCallback callback)
{
    g_mixer.callback = callback;
}

AXMasterStats AXTakeMasterStats()
{
    return g_mixer.limiter.TakeStats();
}

AXVoice* AXAcquireVoice(int priority, AXVoiceCallback dropCallback)
{
    if (g_mixer.freeIndices.empty())
        DropVoiceBelow(priority);
    if (g_mixer.freeIndices.empty())
        return nullptr;

    const int index = g_mixer.freeIndices.front();
    g_mixer.freeIndices.pop_front();
    return g_mixer.held.emplace_back(&g_mixer.voices[index].emplace(index, priority, dropCallback));
}

void AXFreeVoice(AXVoice& voice)
{
    if (std::erase(g_mixer.held, &voice) == 0)
        return;
    g_mixer.Cut(voice);
    g_mixer.freeIndices.push_back(voice.GetIndex());
}

int AXGetVoiceIndex(const AXVoice& voice)
{
    return voice.GetIndex();
}

void AXSetVoiceState(AXVoice& voice, AXVoiceState state)
{
    if (state == AX_STATE_RUN)
        voice.SetRunning(true);
    else
        g_mixer.Cut(voice);
}

AXVoiceState AXGetVoiceState(const AXVoice& voice)
{
    return voice.IsRunning() ? AX_STATE_RUN : AX_STATE_STOP;
}

bool AXIsAddressValid(const AXAddress& address)
{
    return address.endAddress / 2 < address.data.size() && address.currentAddress <= address.endAddress &&
           address.loopAddress <= address.endAddress;
}

void AXSetVoiceAddr(AXVoice& voice, const AXAddress& address)
{
    voice.SetAddress(address);
}

void AXSetVoiceAdpcm(AXVoice& voice, const AXAdpcm& adpcm)
{
    voice.SetAdpcm(adpcm);
}

void AXSetVoiceAdpcmLoop(AXVoice& voice, const AXAdpcmContext& context)
{
    voice.SetLoopContext(context);
}

void AXSetVoiceSrc(AXVoice& voice, std::uint32_t ratio)
{
    voice.SetRatio(ratio);
}

void AXSetVoiceMix(AXVoice& voice, int left, int right)
{
    voice.SetMix({left, right});
}

void AXSetVoiceVe(AXVoice& voice, int volume)
{
    voice.SetEnvelope(volume);
}

void AXSetVoiceBalance(AXVoice& voice, int left, int right)
{
    voice.SetBalance({left, right});
}

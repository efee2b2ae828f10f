/// The voice mixer: 96 ADPCM voices, mixed to 32 kHz stereo in frames of 3 ms.
#pragma once

#include <array>
#include <cstdint>
#include <span>

constexpr int AX_MAX_VOICES = 96;
constexpr int AX_SAMPLE_RATE = 32000;
/// The volume that leaves a sound as it is.
constexpr int AX_UNITY_VOLUME = 0x8000;
/// The rate ratio that plays one sample of a sound for each one of the mixer.
constexpr std::uint32_t AX_UNITY_RATIO = 0x10000;
/// The mix comes out so many samples after the voices play it: one frame, which the master stage looks ahead.
constexpr int AX_OUTPUT_DELAY = 96;

/// The sound that a voice plays. ADPCM comes in frames of 16 nibbles: a predictor, a scale and 14 samples. Addresses
/// count nibbles from the start of the data, which must last for as long as the voice is held.
struct AXAddress
{
    std::span<const std::uint8_t> data;
    bool loop = false;
    std::uint32_t loopAddress = 0;
    /// The last sample that is played.
    std::uint32_t endAddress = 0;
    std::uint32_t currentAddress = 0;
};

/// What the decoder needs in order to start at an address: its frame's first byte and the two samples before it.
struct AXAdpcmContext
{
    std::uint16_t predictorScale = 0;
    std::int16_t history1 = 0;
    std::int16_t history2 = 0;
};

struct AXAdpcm
{
    /// Eight predictors, each a pair of weights with 11 fractional bits.
    std::array<std::int16_t, 16> coefficients{};
    AXAdpcmContext context;
};

enum AXVoiceState : int
{
    AX_STATE_STOP,
    AX_STATE_RUN
};

class AXVoice;

using AXFrameCallback = void (*)();
using AXVoiceCallback = void (*)(AXVoice& voice);

/// Starts the mixer, with so many of its voices, on the audio interface.
void AXInitSpecifyMem(int voiceCount);
void AXQuit();

/// The callback runs before each frame is mixed.
void AXRegisterCallback(AXFrameCallback callback);

/// What the master stage has done to the mix: in how many of the frames that it mixed it had to turn the mix down to
/// keep it under full scale, and the loudest sample of the voices' sum that it was given.
struct AXMasterStats
{
    std::int64_t frames = 0;
    std::int64_t limitedFrames = 0;
    int loudestSum = 0;
};

/// The figures since the mixer started or they were last taken. Frames that nobody hears are not mixed, so not counted.
AXMasterStats AXTakeMasterStats();

/// The voice that has been free for longest. When none is free, one of a lower priority is taken from its holder,
/// who is told through the callback that it gave; failing that, the result is null.
AXVoice* AXAcquireVoice(int priority, AXVoiceCallback dropCallback);
void AXFreeVoice(AXVoice& voice);
int AXGetVoiceIndex(const AXVoice& voice);

/// A voice stops by itself at the end of a sound that does not loop.
void AXSetVoiceState(AXVoice& voice, AXVoiceState state);
AXVoiceState AXGetVoiceState(const AXVoice& voice);

/// Whether every address lies in the data, and neither the start nor the loop after the end. A voice that is given
/// anything else plays nothing.
bool AXIsAddressValid(const AXAddress& address);
void AXSetVoiceAddr(AXVoice& voice, const AXAddress& address);
void AXSetVoiceAdpcm(AXVoice& voice, const AXAdpcm& adpcm);
void AXSetVoiceAdpcmLoop(AXVoice& voice, const AXAdpcmContext& context);

/// The sound's rate over the mixer's, with 16 fractional bits. Conversion is linear.
void AXSetVoiceSrc(AXVoice& voice, std::uint32_t ratio);

/// A voice's output is scaled by its mix, its envelope and its balance. The last belongs to the MIX library.
void AXSetVoiceMix(AXVoice& voice, int left, int right);
void AXSetVoiceVe(AXVoice& voice, int volume);
void AXSetVoiceBalance(AXVoice& voice, int left, int right);

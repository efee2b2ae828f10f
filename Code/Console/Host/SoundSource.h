/// How the audio library hands its mix to the host.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>

namespace Console
{

inline constexpr int kSoundRate = 32000;
/// Sound moves in blocks of 3 ms: one audio frame of the voice mixer.
inline constexpr int kSoundBlockSamples = 96;
inline constexpr std::chrono::milliseconds kSoundBlockDuration{1000 * kSoundBlockSamples / kSoundRate};

struct StereoSample
{
    std::int16_t left = 0;
    std::int16_t right = 0;
};

using SoundBlock = std::span<StereoSample, kSoundBlockSamples>;

/// Makes the console's sound. The host asks for one block for every 3 ms that pass, on the main thread, and only while
/// the game waits for a retrace or sleeps.
class SoundSource
{
public:
    /// Runs one audio frame and writes its sound over the block.
    virtual void MixBlock(SoundBlock block) = 0;
    /// Runs one audio frame that nobody hears: voices move on and end as they would have, at the least cost.
    virtual void SkipBlock() = 0;

protected:
    ~SoundSource() = default;
};

/// Connects the source, which is not owned; null leaves silence. It needs no host.
void SetSoundSource(SoundSource* source);

/// For the hosts: the next block of the connected source, or silence.
void MixSoundBlock(SoundBlock block);
void SkipSoundBlock();

} // namespace Console

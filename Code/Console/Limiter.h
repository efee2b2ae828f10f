/// The mixer's master stage, between the sum of the voices and the 16-bit output.
#pragma once

#include "Console/AXVoice.h"
#include "Console/Host/SoundSource.h"

#include <array>
#include <cstdint>
#include <span>

/// Keeps the mix under full scale without clipping it. It hears each sample a frame before it lets it out, so that its
/// gain is already down when a peak arrives, and it brings the gain back up smoothly afterwards. The gain is shared by
/// both speakers, and is whole arithmetic, so a mix always comes out the same. Below the ceiling it passes the mix
/// exactly, only later by its look-ahead.
class Limiter
{
public:
    static constexpr int kLookAheadSamples = Console::kSoundBlockSamples;
    /// 1 dB under full scale, so that no sample reaches it.
    static constexpr int kCeiling = 29203;

    Limiter() { Reset(); }

    /// Takes the block's sum in and lets out the block that came in one look-ahead earlier.
    void Process(std::span<const AXVoice::Stereo, Console::kSoundBlockSamples> sum, Console::SoundBlock out);
    /// Forgets what it has heard, as though silence had come in for ever.
    void Reset();

    /// The figures since the last call. Reset keeps them.
    AXMasterStats TakeStats();

private:
    /// A gain of 1, with 16 fractional bits.
    static constexpr int kUnity = 1 << 16;
    /// The gain must be down to a peak's for each of the samples that can see that peak ahead.
    static constexpr int kWindow = kLookAheadSamples + 1;
    /// After a peak, the gain makes up this fraction of what it lacks each sample: a time constant of 40 ms.
    static constexpr int kReleaseSamples = 1280;

    struct Minimum
    {
        std::uint32_t time = 0;
        int gain = kUnity;
    };

    static int GetSafeGain(AXVoice::Stereo sample);
    /// The lowest safe gain of the last window, kept as a queue of those that may yet be the lowest.
    int TakeLowestAhead(int gain);
    int Release() const;
    /// The average of the last window's released gains, which falls in a straight line to meet a peak.
    int Smooth(int gain);

    std::array<AXVoice::Stereo, kLookAheadSamples> m_delay;
    int m_delayNext = 0;
    std::uint32_t m_time = 0;

    std::array<Minimum, kWindow> m_minima;
    int m_minimaFirst = 0;
    int m_minimaCount = 0;

    int m_released = kUnity;
    std::array<int, kWindow> m_recent;
    int m_recentNext = 0;
    int m_recentSum = 0;

    AXMasterStats m_stats;
};

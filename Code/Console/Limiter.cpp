#include "Console/Limiter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void Limiter::Process(std::span<const AXVoice::Stereo, Console::kSoundBlockSamples> sum, Console::SoundBlock out)
{
    bool limited = false;
    for (std::size_t i = 0; i < sum.size(); ++i)
    {
        const int safe = GetSafeGain(sum[i]);
        m_stats.loudestSum = std::max({m_stats.loudestSum, std::abs(sum[i].left), std::abs(sum[i].right)});
        m_released = std::min(TakeLowestAhead(safe), Release());
        const int gain = Smooth(m_released);
        limited |= gain < kUnity;

        // The gain is no more than the safe gain of any sample in sight, this one's included, so the result fits.
        const AXVoice::Stereo late = std::exchange(m_delay[m_delayNext], sum[i]);
        m_delayNext = (m_delayNext + 1) % kLookAheadSamples;
        out[i] = {static_cast<std::int16_t>(std::int64_t{late.left} * gain / kUnity),
                  static_cast<std::int16_t>(std::int64_t{late.right} * gain / kUnity)};
        ++m_time;
    }
    ++m_stats.frames;
    m_stats.limitedFrames += limited ? 1 : 0;
}

void Limiter::Reset()
{
    m_delay = {};
    m_minimaCount = 0;
    m_released = kUnity;
    m_recent.fill(kUnity);
    m_recentSum = kWindow * kUnity;
}

AXMasterStats Limiter::TakeStats()
{
    return std::exchange(m_stats, {});
}

/// The highest gain that keeps the sample under the ceiling, rounded down.
int Limiter::GetSafeGain(AXVoice::Stereo sample)
{
    const int peak = std::max(std::abs(sample.left), std::abs(sample.right));
    return peak > kCeiling ? static_cast<int>(std::int64_t{kCeiling} * kUnity / peak) : kUnity;
}

int Limiter::TakeLowestAhead(int gain)
{
    if (m_minimaCount > 0 && m_time - m_minima[m_minimaFirst].time >= kWindow)
    {
        m_minimaFirst = (m_minimaFirst + 1) % kWindow;
        --m_minimaCount;
    }
    // A gain that is no lower than a newer one can never be the lowest again.
    while (m_minimaCount > 0 && m_minima[(m_minimaFirst + m_minimaCount - 1) % kWindow].gain >= gain)
        --m_minimaCount;
    m_minima[(m_minimaFirst + m_minimaCount) % kWindow] = {m_time, gain};
    ++m_minimaCount;
    return m_minima[m_minimaFirst].gain;
}

/// Rounding up, so that the gain does come back to exactly 1.
int Limiter::Release() const
{
    return m_released + (kUnity - m_released + kReleaseSamples - 1) / kReleaseSamples;
}

int Limiter::Smooth(int gain)
{
    m_recentSum += gain - std::exchange(m_recent[m_recentNext], gain);
    m_recentNext = (m_recentNext + 1) % kWindow;
    return m_recentSum / kWindow;
}

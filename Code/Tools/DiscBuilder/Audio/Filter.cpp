/*
 * Steps the filter one sample at a time. SetFrequency works out two coefficients and leaves the
 * two states alone, so a sweep can call it between steps without losing what the filter holds. The
 * two wave functions each run a fresh filter, which starts from silence, over the wave in place.
 */
#include "Tools/DiscBuilder/Audio/Filter.h"

#include <algorithm>
#include <cmath>

namespace Disc
{
namespace
{
// The tangent grows without bound towards half the sample rate, so the frequency is held just
// below that.
constexpr double kHighestFrequency = 0.49 * kSampleRate;
constexpr double kInaudible = 1e-12;
} // namespace

void Filter::SetFrequency(double hertz)
{
    m_gain = std::tan(std::numbers::pi * std::min(hertz, kHighestFrequency) / kSampleRate);
    m_scale = 1.0 / (1.0 + m_gain * (m_gain + m_damping));
}

Filter::Outputs Filter::Step(double input)
{
    // The high output depends on the band and low outputs of this same step, and the scale solves
    // that loop without a sample of delay.
    const double high = (input - (m_damping + m_gain) * m_bandState - m_lowState) * m_scale;
    const double band = m_gain * high + m_bandState;
    const double low = m_gain * band + m_lowState;
    m_bandState = m_gain * high + band;
    m_lowState = m_gain * band + low;
    // Left to die away, the states would reach the denormal numbers, which are very slow.
    if (std::abs(m_bandState) + std::abs(m_lowState) < kInaudible)
        m_bandState = m_lowState = 0.0;
    return {low, band, high};
}

void LowPass(std::span<float> wave, double hertz)
{
    Filter filter(hertz, Filter::kFlat);
    for (float& sample : wave)
        sample = filter.Step(sample).low;
}

void HighPass(std::span<float> wave, double hertz)
{
    Filter filter(hertz, Filter::kFlat);
    for (float& sample : wave)
        sample = filter.Step(sample).high;
}
} // namespace Disc

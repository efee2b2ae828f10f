/*
 * Resamples a voice's decoded sound to the mixer's rate and adds it to a stereo mix. Render does
 * this for both MixInto and FadeOutInto, which differ in the weight that they pass and in that the
 * latter plays a copy. Skip moves the same position and fade without any output, and leaves the
 * decoding to the next Render.
 */
#include "Console/AXVoice.h"

#include <algorithm>

void AXVoice::SetRunning(bool running)
{
    // Only a start from rest begins a fade, so telling a running voice to run causes no dip. The
    // address must be set before, since it decides whether the sound loops.
    if (running && !m_running)
        m_fadedIn = m_decoder.IsLooping() ? 0 : kFadeSamples;
    m_running = running;
}

void AXVoice::SetAddress(const AXAddress& address)
{
    m_decoder.SetAddress(address);
    // The output starts on the sound's first sample, and needs the second to interpolate towards.
    m_decoder.Skip(AdpcmDecoder::kHeldSamples);
    m_fraction = 0;
}

void AXVoice::MixInto(std::span<Stereo> mix)
{
    Render(mix, [this](int) { return FadeIn(); });
}

void AXVoice::Skip(int samples)
{
    if (!IsRunning())
        return;
    m_fraction += std::int64_t{m_ratio} * samples;
    m_decoder.Skip(m_fraction / AX_UNITY_RATIO);
    m_fraction %= AX_UNITY_RATIO;
    m_fadedIn = std::min(m_fadedIn + samples, kFadeSamples);
}

void AXVoice::FadeOutInto(std::span<Stereo, kFadeSamples> tail) const
{
    AXVoice rest = *this;
    rest.Render(tail, [&rest](int i) { return rest.FadeIn() * (kFadeSamples - i) / kFadeSamples; });
}

template <typename Weight>
void AXVoice::Render(std::span<Stereo> mix, Weight weight)
{
    if (!IsRunning())
        return;
    m_decoder.CatchUp();

    const std::int64_t leftGain = GetGain(m_mix.left, m_balance.left);
    const std::int64_t rightGain = GetGain(m_mix.right, m_balance.right);
    for (int i = 0; i < std::ssize(mix); ++i)
    {
        const int older = m_decoder.GetOlderSample();
        // A fraction of 0x8000 between samples 100 and 200 gives 150. The product can exceed 32
        // bits, hence the wide type.
        const std::int64_t interpolated = older + (m_decoder.GetNewerSample() - older) * m_fraction / AX_UNITY_RATIO;
        const std::int64_t sample = interpolated * weight(i) / kFadeSamples;
        mix[i].left += static_cast<int>(sample * leftGain / AX_UNITY_VOLUME);
        mix[i].right += static_cast<int>(sample * rightGain / AX_UNITY_VOLUME);
        // A ratio below one may step the decoder not at all, and one above it several times.
        for (m_fraction += m_ratio; m_fraction >= AX_UNITY_RATIO; m_fraction -= AX_UNITY_RATIO)
            m_decoder.Step();
    }
}

/// The weight of the next sample, which rises by a step each sample until it is whole.
int AXVoice::FadeIn()
{
    m_fadedIn = std::min(m_fadedIn + 1, kFadeSamples);
    return m_fadedIn;
}

std::int64_t AXVoice::GetGain(int mix, int balance) const
{
    return std::int64_t{mix} * balance / AX_UNITY_VOLUME * m_envelope / AX_UNITY_VOLUME;
}

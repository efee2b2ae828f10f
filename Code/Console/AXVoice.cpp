#include "Console/AXVoice.h"

void AXVoice::SetAddress(const AXAddress& address)
{
    m_decoder.SetAddress(address);
    // The output starts on the sound's first sample, and needs the second to interpolate towards.
    m_decoder.Skip(AdpcmDecoder::kHeldSamples);
    m_fraction = 0;
}

void AXVoice::MixInto(std::span<Stereo> mix)
{
    if (!IsRunning())
        return;
    m_decoder.CatchUp();

    const std::int64_t leftGain = GetGain(m_mix.left, m_balance.left);
    const std::int64_t rightGain = GetGain(m_mix.right, m_balance.right);
    for (Stereo& out : mix)
    {
        const int older = m_decoder.GetOlderSample();
        const std::int64_t sample = older + (m_decoder.GetNewerSample() - older) * m_fraction / AX_UNITY_RATIO;
        out.left += static_cast<int>(sample * leftGain / AX_UNITY_VOLUME);
        out.right += static_cast<int>(sample * rightGain / AX_UNITY_VOLUME);
        for (m_fraction += m_ratio; m_fraction >= AX_UNITY_RATIO; m_fraction -= AX_UNITY_RATIO)
            m_decoder.Step();
    }
}

void AXVoice::Skip(int samples)
{
    if (!IsRunning())
        return;
    m_fraction += std::int64_t{m_ratio} * samples;
    m_decoder.Skip(m_fraction / AX_UNITY_RATIO);
    m_fraction %= AX_UNITY_RATIO;
}

std::int64_t AXVoice::GetGain(int mix, int balance) const
{
    return std::int64_t{mix} * balance / AX_UNITY_VOLUME * m_envelope / AX_UNITY_VOLUME;
}

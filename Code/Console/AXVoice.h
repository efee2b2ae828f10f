/// One voice of the mixer. Only the AX library looks inside it.
#pragma once

#include "Console/AX.h"
#include "Console/AdpcmDecoder.h"

#include <cstdint>
#include <span>

class AXVoice
{
public:
    struct Stereo
    {
        int left = 0;
        int right = 0;
    };

    AXVoice(int index, int priority, AXVoiceCallback dropCallback)
        : m_index(index), m_priority(priority), m_dropCallback(dropCallback)
    {}

    int GetIndex() const { return m_index; }
    int GetPriority() const { return m_priority; }
    AXVoiceCallback GetDropCallback() const { return m_dropCallback; }

    void SetRunning(bool running) { m_running = running; }
    bool IsRunning() const { return m_running && !m_decoder.HasEnded(); }

    void SetAddress(const AXAddress& address);
    void SetAdpcm(const AXAdpcm& adpcm) { m_decoder.SetAdpcm(adpcm); }
    void SetLoopContext(const AXAdpcmContext& context) { m_decoder.SetLoopContext(context); }
    void SetRatio(std::uint32_t ratio) { m_ratio = ratio; }
    void SetMix(Stereo mix) { m_mix = mix; }
    void SetBalance(Stereo balance) { m_balance = balance; }
    void SetEnvelope(int volume) { m_envelope = volume; }

    /// Adds the voice's next samples to the mix.
    void MixInto(std::span<Stereo> mix);
    /// Moves on exactly as if so many samples had been mixed.
    void Skip(int samples);

private:
    std::int64_t GetGain(int mix, int balance) const;

    int m_index;
    int m_priority;
    AXVoiceCallback m_dropCallback;
    bool m_running = false;

    AdpcmDecoder m_decoder;
    std::uint32_t m_ratio = AX_UNITY_RATIO;
    /// How far the output is from the decoder's older sample towards its newer one.
    std::int64_t m_fraction = 0;

    Stereo m_mix{AX_UNITY_VOLUME, AX_UNITY_VOLUME};
    Stereo m_balance{AX_UNITY_VOLUME, AX_UNITY_VOLUME};
    int m_envelope = AX_UNITY_VOLUME;
};

/// One voice of the mixer. Only the AX library looks inside it.
#pragma once

#include "Console/AX.h"
#include "Console/AdpcmDecoder.h"
#include "Console/Host/SoundSource.h"

#include <cstdint>
#include <span>

class AXVoice
{
public:
    /// A voice fades over one frame rather than jump. A sound that loops starts so, since it is cut from a circle and
    /// begins partway through a wave; one that plays once starts as it was made, attack and all. Any voice that is
    /// stopped or freed while it sounds fades out so.
    static constexpr int kFadeSamples = Console::kSoundBlockSamples;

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

    void SetRunning(bool running);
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
    /// Adds to the tail what the voice would play next, fading to silence over one frame, and leaves the voice where
    /// it is. The data may go once this returns.
    void FadeOutInto(std::span<Stereo, kFadeSamples> tail) const;

private:
    std::int64_t GetGain(int mix, int balance) const;
    /// Mixes the next samples, each weighed by what the weight returns for it, out of kFadeSamples.
    template <typename Weight>
    void Render(std::span<Stereo> mix, Weight weight);
    int FadeIn();

    int m_index;
    int m_priority;
    AXVoiceCallback m_dropCallback;
    bool m_running = false;

    AdpcmDecoder m_decoder;
    std::uint32_t m_ratio = AX_UNITY_RATIO;
    /// How far the output is from the decoder's older sample towards its newer one.
    std::int64_t m_fraction = 0;
    /// How far the voice has faded in since it started.
    int m_fadedIn = kFadeSamples;

    Stereo m_mix{AX_UNITY_VOLUME, AX_UNITY_VOLUME};
    Stereo m_balance{AX_UNITY_VOLUME, AX_UNITY_VOLUME};
    int m_envelope = AX_UNITY_VOLUME;
};

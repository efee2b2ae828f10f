/// Walks through a voice's ADPCM data, sample by sample or in leaps.
#pragma once

#include "Console/AX.h"

#include <cstdint>

class AdpcmDecoder
{
public:
    /// A sound whose addresses are not valid has no samples.
    void SetAddress(const AXAddress& address);
    void SetAdpcm(const AXAdpcm& adpcm);
    void SetLoopContext(const AXAdpcmContext& context) { m_loopContext = context; }

    /// Decodes one more sample. Past the end of a sound that does not loop they are all 0.
    void Step();

    /// Stands for so many steps, but puts the decoding off until CatchUp.
    void Skip(std::int64_t samples) { m_skipped += samples; }
    /// Costs one pass through the sound at most, however often it has looped meanwhile.
    void CatchUp();

    /// The last two samples decoded.
    int GetOlderSample() const { return m_older; }
    int GetNewerSample() const { return m_newer; }

    bool IsLooping() const { return m_loop; }
    /// Whether both of those lie past the end, counting skipped samples too.
    bool HasEnded() const { return !m_loop && m_position + m_skipped >= m_end + kHeldSamples; }

    static constexpr int kHeldSamples = 2;

private:
    void Rewind();
    int Decode();

    std::span<const std::uint8_t> m_data;
    std::array<std::int16_t, 16> m_coefficients{};
    AXAdpcmContext m_context;
    AXAdpcmContext m_loopContext;

    // Positions count samples from the start of the data. The end is one past the last sample.
    std::int64_t m_position = 0;
    std::int64_t m_loopStart = 0;
    std::int64_t m_end = 0;
    std::int64_t m_skipped = 0;
    bool m_loop = false;

    int m_older = 0;
    int m_newer = 0;
};

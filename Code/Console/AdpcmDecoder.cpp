/*
 * Turns nibble addresses into sample positions and decodes from there, holding the last two
 * samples for the caller to interpolate between. Step decodes at once, but Skip only runs up a
 * debt, which CatchUp must pay before the held samples are read or Step is called again.
 */
#include "Console/AdpcmDecoder.h"

#include <algorithm>

namespace
{
constexpr int kBytesPerFrame = 8;
constexpr int kNibblesPerFrame = 16;
constexpr int kHeaderNibbles = 2;
constexpr int kSamplesPerFrame = kNibblesPerFrame - kHeaderNibbles;
constexpr int kCoefficientBits = 11;

/// The number of samples that lie before a nibble.
std::int64_t SamplesBefore(std::int64_t address)
{
    // A header nibble counts as its frame's first sample: addresses 16, 17 and 18 all give 14, and
    // 19 gives 15.
    const std::int64_t inFrame = std::max<std::int64_t>(address % kNibblesPerFrame - kHeaderNibbles, 0);
    return address / kNibblesPerFrame * kSamplesPerFrame + inFrame;
}
} // namespace

void AdpcmDecoder::SetAddress(const AXAddress& address)
{
    const AXAddress valid = AXIsAddressValid(address) ? address : AXAddress{};
    m_data = valid.data;
    m_position = SamplesBefore(valid.currentAddress);
    m_loopStart = SamplesBefore(valid.loopAddress);
    // The end address is inclusive, hence the 1. The empty address that replaces an invalid one
    // gives an end of 0.
    m_end = SamplesBefore(std::int64_t{valid.endAddress} + 1);
    // A loop without samples is refused, because CatchUp divides by the loop's length.
    m_loop = valid.loop && m_loopStart < m_end;
    m_skipped = 0;
}

void AdpcmDecoder::SetAdpcm(const AXAdpcm& adpcm)
{
    m_coefficients = adpcm.coefficients;
    m_context = adpcm.context;
}

void AdpcmDecoder::Step()
{
    if (m_loop && m_position >= m_end)
        Rewind();
    m_older = m_newer;
    m_newer = m_position < m_end ? Decode() : 0;
    ++m_position;
}

void AdpcmDecoder::CatchUp()
{
    // The loop context makes each lap independent of what came before it, so only the last lap needs decoding.
    const std::int64_t beyondEnd = m_position + m_skipped - m_end - kHeldSamples;
    if (m_loop && beyondEnd >= 0)
    {
        Rewind();
        // At least two steps remain, so that both held samples are decoded anew. With a loop from
        // 10 to 110 and a target of 250, beyondEnd is 138 and 40 steps remain, from 10 to 50.
        m_skipped = beyondEnd % (m_end - m_loopStart) + kHeldSamples;
    }
    for (; m_skipped > 0; --m_skipped)
        Step();
}

void AdpcmDecoder::Rewind()
{
    m_position = m_loopStart;
    m_context = m_loopContext;
}

int AdpcmDecoder::Decode()
{
    const std::size_t frame = m_position / kSamplesPerFrame * kBytesPerFrame;
    const int index = static_cast<int>(m_position % kSamplesPerFrame);
    if (index == 0)
        m_context.predictorScale = m_data[frame];

    const int pair = m_data[frame + 1 + index / 2];
    const int nibble = index % 2 == 0 ? pair >> 4 : pair & 0xF;
    // The nibble is signed: 15 becomes -1, which a scale of 3 turns into -8.
    const std::int64_t residual = ((nibble ^ 8) - 8) * (1 << (m_context.predictorScale & 0xF));

    const int predictor = (m_context.predictorScale >> 4) & 7;
    const std::int64_t prediction = std::int64_t{m_coefficients[2 * predictor]} * m_context.history1 +
                                    std::int64_t{m_coefficients[2 * predictor + 1]} * m_context.history2;
    const std::int64_t rounded = (prediction + (1 << (kCoefficientBits - 1))) >> kCoefficientBits;

    m_context.history2 = m_context.history1;
    m_context.history1 = static_cast<std::int16_t>(std::clamp<std::int64_t>(rounded + residual, INT16_MIN, INT16_MAX));
    return m_context.history1;
}

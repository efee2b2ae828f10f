#include "Tools/DiscBuilder/Audio/DspEncoder.h"

#include "Engine/Core/ByteWriter.h"
#include "Tools/DiscBuilder/Audio/Predictors.h"
#include "Tools/DiscBuilder/Audio/Wave.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

namespace Disc
{
namespace
{
constexpr std::size_t kHeaderSize = 96;
constexpr int kAdpcmFormat = 0;
constexpr int kNibblesPerFrame = 16;
constexpr int kFirstSampleNibble = kNibblesPerFrame - kSamplesPerFrame;
constexpr int kMinCode = -8;
constexpr int kMaxCode = 7;
constexpr int kMaxScale = 12;
constexpr int kBeamWidth = 4;

/// The last two samples that the decoder has made.
struct History
{
    int newer = 0;
    int older = 0;
};

struct Frame
{
    int predictor = 0;
    int scale = 0;
    std::array<int, kSamplesPerFrame> codes{};
    History after;
    std::int64_t squaredError = INT64_MAX;
};

int Predict(const Predictor& predictor, const History& history)
{
    const int sum = predictor.weight1 * history.newer + predictor.weight2 * history.older;
    return (sum + (1 << (kWeightBits - 1))) >> kWeightBits;
}

/// The least scale that would reach every sample if the decoder made no errors on the way.
int EstimateScale(std::span<const std::int16_t> samples, const Predictor& predictor, History history)
{
    unsigned largest = 0;
    for (const int sample : samples)
    {
        largest = std::max<unsigned>(largest, std::abs(sample - Predict(predictor, history)));
        history = {sample, history.newer};
    }
    return std::min<int>(std::bit_width(largest / (kMaxCode + 1)), kMaxScale);
}

/// The few best codings of a frame so far.
class Paths
{
public:
    std::span<const Frame> Get() const { return std::span(m_paths).first(m_count); }

    /// Two paths that leave the decoder in the same state have the same future, so only the better is kept.
    void Offer(const Frame& path)
    {
        const auto end = m_paths.begin() + m_count;
        const auto same = std::ranges::find_if(m_paths.begin(), end, [&](const Frame& kept) {
            return kept.after.newer == path.after.newer && kept.after.older == path.after.older;
        });
        if (same != end)
        {
            if (path.squaredError < same->squaredError)
                *same = path;
            return;
        }
        if (m_count < kBeamWidth)
        {
            m_paths[m_count++] = path;
            return;
        }
        const auto worst = std::ranges::max_element(m_paths, {}, &Frame::squaredError);
        if (path.squaredError < worst->squaredError)
            *worst = path;
    }

    const Frame& GetBest() const { return *std::ranges::min_element(Get(), {}, &Frame::squaredError); }

private:
    std::array<Frame, kBeamWidth> m_paths{};
    int m_count = 0;
};

/// Codes the samples as the decoder will see them, and keeps the frame if it beats the best so far. The nearest code
/// to a sample can leave the decoder worse placed for the next, so the few best paths are followed, each with the
/// codes on either side of its nearest.
void TryFrame(std::span<const std::int16_t> samples, const Predictor& predictor, const Frame& start, Frame& best)
{
    const int step = 1 << start.scale;
    Paths paths;
    paths.Offer(start);
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        Paths next;
        for (const Frame& path : paths.Get())
        {
            const int prediction = Predict(predictor, path.after);
            const int nearest = std::clamp((samples[i] - prediction + step / 2) >> start.scale, kMinCode, kMaxCode);
            for (int code = std::max(nearest - 1, kMinCode); code <= std::min(nearest + 1, kMaxCode); ++code)
            {
                Frame frame = path;
                frame.codes[i] = code;
                frame.after = {std::clamp(prediction + code * step, INT16_MIN, INT16_MAX), path.after.newer};
                const std::int64_t error = samples[i] - frame.after.newer;
                frame.squaredError += error * error;
                if (frame.squaredError < best.squaredError)
                    next.Offer(frame);
            }
        }
        if (next.Get().empty())
            return;
        paths = next;
    }
    best = paths.GetBest();
}

Frame EncodeFrame(std::span<const std::int16_t> samples, const Predictors& predictors, const History& history)
{
    Frame best;
    for (int index = 0; index < kPredictorCount; ++index)
    {
        const int estimate = EstimateScale(samples, predictors[index], history);
        for (int scale = std::max(estimate - 1, 0); scale <= std::min(estimate + 1, kMaxScale); ++scale)
            TryFrame(samples, predictors[index], {index, scale, {}, history, 0}, best);
    }
    return best;
}

void WriteFrame(ByteWriter& data, const Frame& frame)
{
    data.Write<std::uint8_t>(frame.predictor << 4 | frame.scale);
    for (int i = 0; i < kSamplesPerFrame; i += 2)
        data.Write<std::uint8_t>((frame.codes[i] & 0xF) << 4 | (frame.codes[i + 1] & 0xF));
}

ByteWriter StartFile(int sampleCount, bool loop, const Predictors& predictors, int firstByte)
{
    const int last = sampleCount - 1;
    const int lastNibble = last / kSamplesPerFrame * kNibblesPerFrame + kFirstSampleNibble + last % kSamplesPerFrame;

    ByteWriter header(std::endian::big);
    header.WriteEach<std::uint32_t>({sampleCount, lastNibble + 1, kSampleRate});
    header.WriteEach<std::uint16_t>({loop, kAdpcmFormat});
    // Where the loop starts, where it ends, and where play starts.
    header.WriteEach<std::uint32_t>({kFirstSampleNibble, lastNibble, kFirstSampleNibble});
    for (const Predictor& predictor : predictors)
        header.WriteEach<std::int16_t>({predictor.weight1, predictor.weight2});
    header.Write<std::uint16_t>(0); // The gain.
    // The loop goes back to the start, so its context is the same as the first. Both begin with no history.
    for (int context = 0; context < 2; ++context)
        header.WriteEach<std::int16_t>({firstByte, 0, 0});
    header.WriteZeros(kHeaderSize - header.GetSize());
    return header;
}
} // namespace

EncodedSound EncodeDsp(std::span<const std::int16_t> pcm, bool loop)
{
    assert(pcm.size() >= 2);
    const Predictors predictors = FitPredictors(pcm);
    ByteWriter data(std::endian::big);
    // A loop starts from silence too, so that every lap starts as the first does, and a decoder that knows nothing of
    // the header's history agrees with ours. A loop that begins near zero, as the music does, loses little by it.
    History history;
    double noise = 0.0;
    for (std::size_t first = 0; first < pcm.size(); first += kSamplesPerFrame)
    {
        const std::size_t count = std::min<std::size_t>(kSamplesPerFrame, pcm.size() - first);
        const Frame frame = EncodeFrame(pcm.subspan(first, count), predictors, history);
        WriteFrame(data, frame);
        history = frame.after;
        noise += frame.squaredError;
    }

    double signal = 0.0;
    for (const double sample : pcm)
        signal += sample * sample;

    ByteWriter file = StartFile(static_cast<int>(pcm.size()), loop, predictors, data.GetBytes().front());
    file.WriteBytes(data.GetBytes());
    return {file.TakeBytes(), ToDecibels(std::sqrt(signal / std::max(noise, 1.0)))};
}
} // namespace Disc

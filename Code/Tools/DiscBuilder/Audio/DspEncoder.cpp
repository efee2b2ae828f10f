#include "Tools/DiscBuilder/Audio/DspEncoder.h"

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
constexpr int kNibblesPerFrame = 16;
constexpr int kFirstSampleNibble = kNibblesPerFrame - kSamplesPerFrame;
constexpr int kMinCode = -8;
constexpr int kMaxCode = 7;
constexpr int kMaxScale = 12;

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

/// Codes the samples as the decoder will see them, and keeps the frame if it beats the best so far.
void TryFrame(std::span<const std::int16_t> samples, const Predictor& predictor, Frame frame, Frame& best)
{
    const int step = 1 << frame.scale;
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const int prediction = Predict(predictor, frame.after);
        frame.codes[i] = std::clamp((samples[i] - prediction + step / 2) >> frame.scale, kMinCode, kMaxCode);
        frame.after = {std::clamp(prediction + frame.codes[i] * step, INT16_MIN, INT16_MAX), frame.after.newer};
        const std::int64_t error = samples[i] - frame.after.newer;
        frame.squaredError += error * error;
        if (frame.squaredError >= best.squaredError)
            return;
    }
    best = frame;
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

void AppendFrame(Bytes& data, const Frame& frame)
{
    AppendU8(data, frame.predictor << 4 | frame.scale);
    for (int i = 0; i < kSamplesPerFrame; i += 2)
        AppendU8(data, (frame.codes[i] & 0xF) << 4 | (frame.codes[i + 1] & 0xF));
}

Bytes MakeHeader(std::size_t sampleCount, bool loop, const Predictors& predictors, int firstByte, const History& start)
{
    const std::size_t last = sampleCount - 1;
    const std::size_t lastNibble =
        last / kSamplesPerFrame * kNibblesPerFrame + kFirstSampleNibble + last % kSamplesPerFrame;

    Bytes header;
    AppendU32Big(header, sampleCount);
    AppendU32Big(header, lastNibble + 1);
    AppendU32Big(header, kSampleRate);
    AppendU16Big(header, loop);
    AppendU16Big(header, 0); // The format: ADPCM.
    AppendU32Big(header, kFirstSampleNibble);
    AppendU32Big(header, lastNibble);
    AppendU32Big(header, kFirstSampleNibble);
    for (const Predictor& predictor : predictors)
    {
        AppendU16Big(header, predictor.weight1);
        AppendU16Big(header, predictor.weight2);
    }
    AppendU16Big(header, 0); // The gain.
    // The loop goes back to the start, so its context is the same as the first.
    for (int context = 0; context < 2; ++context)
    {
        AppendU16Big(header, firstByte);
        AppendU16Big(header, start.newer);
        AppendU16Big(header, start.older);
    }
    header.resize(kHeaderSize);
    return header;
}
} // namespace

EncodedSound EncodeDsp(std::span<const std::int16_t> pcm, bool loop)
{
    assert(pcm.size() >= 2);
    const Predictors predictors = FitPredictors(pcm);
    const History start = loop ? History{pcm.rbegin()[0], pcm.rbegin()[1]} : History{};

    Bytes data;
    History history = start;
    double noise = 0.0;
    for (std::size_t first = 0; first < pcm.size(); first += kSamplesPerFrame)
    {
        const std::size_t count = std::min<std::size_t>(kSamplesPerFrame, pcm.size() - first);
        const Frame frame = EncodeFrame(pcm.subspan(first, count), predictors, history);
        AppendFrame(data, frame);
        history = frame.after;
        noise += frame.squaredError;
    }

    double signal = 0.0;
    for (const double sample : pcm)
        signal += sample * sample;

    Bytes file = MakeHeader(pcm.size(), loop, predictors, data.front(), start);
    file.insert(file.end(), data.begin(), data.end());
    return {std::move(file), ToDecibels(std::sqrt(signal / std::max(noise, 1.0)))};
}
} // namespace Disc

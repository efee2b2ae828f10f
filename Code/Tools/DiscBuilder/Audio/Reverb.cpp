#include "Tools/DiscBuilder/Audio/Reverb.h"

#include "Tools/DiscBuilder/Audio/Filter.h"

#include <array>
#include <cmath>

namespace Disc
{
namespace
{
// Lengths are in samples, and prime so that no two echoes keep step.
constexpr std::array kDiffuserLengths = {113, 167, 293, 409};
constexpr std::array kLineLengths = {809, 977, 1153, 1327, 1559, 1783, 2003, 2311};
constexpr float kDiffusion = 0.6f;
constexpr float kTrebleKept = 0.7f;
constexpr double kLowestHertz = 220.0;
/// Keeps the lines from dying away into denormal numbers, which are very slow.
constexpr float kBias = 1e-12f;

/// Smears each click into a burst, without colouring it.
void Diffuse(Wave& wave, int length)
{
    Wave line(length);
    for (std::size_t i = 0; i < wave.size(); ++i)
    {
        float& slot = line[i % length];
        const float fed = wave[i] + kBias + kDiffusion * slot;
        wave[i] = slot - kDiffusion * fed;
        slot = fed;
    }
}

struct DelayLine
{
    Wave samples;
    float gain = 0.0f;
    float output = 0.0f;
    std::size_t position = 0;
};
} // namespace

Wave Reverberate(std::span<const float> wave, double seconds)
{
    Wave echoes(wave.begin(), wave.end());
    echoes.resize(wave.size() + ToSamples(seconds));
    HighPass(echoes, kLowestHertz);
    for (const int length : kDiffuserLengths)
        Diffuse(echoes, length);

    std::vector<DelayLine> lines;
    double energy = 0.0;
    for (const int length : kLineLengths)
    {
        const double gain = ToGain(-60.0 * ToSeconds(length) / seconds);
        lines.push_back({Wave(length), static_cast<float>(gain)});
        energy += gain * gain / (1.0 - gain * gain);
    }

    // Each line feeds all of them, through a reflection that loses no energy.
    for (float& sample : echoes)
    {
        float sum = 0.0f;
        float alternatingSum = 0.0f;
        for (DelayLine& line : lines)
        {
            line.output += kTrebleKept * (line.gain * line.samples[line.position] - line.output);
            sum += line.output;
            alternatingSum = line.output - alternatingSum;
        }
        for (DelayLine& line : lines)
        {
            line.samples[line.position] = sample + line.output - sum * 2 / kLineLengths.size();
            if (++line.position == line.samples.size())
                line.position = 0;
        }
        sample = alternatingSum;
    }
    Amplify(echoes, 1.0 / std::sqrt(energy));
    return echoes;
}
} // namespace Disc

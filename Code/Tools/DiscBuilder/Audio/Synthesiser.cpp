/*
 * Renders a recipe to a finished effect. Each layer becomes a wave of its own, from partials or
 * filtered noise or from the soundfont, and is scaled by its peak and mixed in at its start. The
 * sum then gets its room, filters, trimming and fades, and last of all its gain, which has to be
 * measured on the wave as it will be heard. The noise layers of a recipe share one random
 * generator, so their order affects the result.
 */
#include "Tools/DiscBuilder/Audio/Synthesiser.h"

#include "Tools/DiscBuilder/Audio/DspEncoder.h"
#include "Tools/DiscBuilder/Audio/Filter.h"
#include "Tools/DiscBuilder/Audio/Loudness.h"
#include "Tools/DiscBuilder/Audio/Pitch.h"
#include "Tools/DiscBuilder/Audio/Reverb.h"
#include "Tools/DiscBuilder/Audio/Sampler.h"

#include <algorithm>
#include <random>

namespace Disc
{
namespace
{
constexpr double kTwoPi = 2.0 * std::numbers::pi;
/// Partials fade out over this band, so that none folds back from beyond the mixer's range or clicks as it leaves.
constexpr double kTopFadeHertz = 3000.0;
constexpr double kTopHertz = 14000.0;
constexpr int kHarmonics = 40;
constexpr int kVelocity = 105;

constexpr double kRoomSeconds = 1.1;
constexpr double kLowestHertz = 40.0;
constexpr double kInaudibleDecibels = -45.0;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutShare = 0.1;

struct Partial
{
    double ratio;
    double gain;
    /// How many decibels more than the stroke itself it loses on the way.
    double decay = 0.0;
};

std::vector<Partial> ListPartials(Source source)
{
    if (source == Source::Sine)
        return {{1.0, 1.0}};
    // The modes of a struck bar, with a twin of the lowest to make it shimmer.
    if (source == Source::Metal)
        return {{1.0, 1.0}, {1.004, 0.3}, {2.756, 0.45, 18.0}, {5.404, 0.2, 40.0}, {8.933, 0.1, 70.0}};

    std::vector<Partial> partials;
    // A saw has every harmonic, the others only the odd ones. For a triangle, 2 - n % 4 flips the
    // sign each time: 1, -1/9, 1/25.
    for (int n = 1; n <= kHarmonics; n += source == Source::Saw ? 1 : 2)
        partials.push_back({static_cast<double>(n), source == Source::Triangle ? (2.0 - n % 4) / (n * n) : 1.0 / n});
    return partials;
}

/// The frequency at each sample of a stroke.
std::vector<double> TraceHertz(const Layer& layer, int stroke)
{
    std::vector<double> hertz(ToSamples(layer.length));
    const std::size_t last = layer.pitches.size() - 1;
    for (std::size_t i = 0; i < hertz.size(); ++i)
    {
        // Stays below last: with three pitches and 1000 samples, sample 750 gives 1.5, halfway
        // from the second pitch to the third. A single pitch gives 0, and the min below then keeps
        // leg + 1 from running past the end.
        const double along = static_cast<double>(i) * last / hertz.size();
        const auto leg = static_cast<std::size_t>(along);
        const double glide = std::lerp(layer.pitches[leg], layer.pitches[std::min(leg + 1, last)], along - leg);
        const double vibrato = layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoHertz * ToSeconds(i));
        hertz[i] = ToHertz(glide + vibrato + stroke * layer.rise);
    }
    return hertz;
}

// Takes the same number of decibels off at each step, reaching the full amount at the end of the
// wave. A negative amount makes it swell.
void Decay(Wave& wave, double decibels)
{
    const double step = ToGain(-decibels / wave.size());
    double gain = 1.0;
    for (float& sample : wave)
    {
        sample *= gain;
        gain *= step;
    }
}

Wave MakeTone(const std::vector<double>& hertz, Source source)
{
    Wave tone;
    Wave sine(hertz.size());
    for (const Partial& partial : ListPartials(source))
    {
        double phase = 0.0;
        for (std::size_t i = 0; i < hertz.size(); ++i)
        {
            const double frequency = hertz[i] * partial.ratio;
            sine[i] = std::sin(phase) * std::clamp((kTopHertz - frequency) / kTopFadeHertz, 0.0, 1.0);
            // Summed step by step, so that the wave does not jump while the pitch glides.
            phase += kTwoPi * frequency / kSampleRate;
        }
        // Comes on top of the stroke's own decay: if that is 24 dB, a partial with 18 loses 42 in
        // all.
        Decay(sine, partial.decay);
        MixInto(tone, sine, partial.gain);
    }
    return tone;
}

/// A band of noise around the pitch.
Wave MakeNoise(const std::vector<double>& hertz, double q, std::minstd_rand& random)
{
    Wave noise;
    Filter filter(hertz.front(), q);
    for (const double frequency : hertz)
    {
        filter.SetFrequency(frequency);
        noise.push_back(filter.Step(2.0 * random() / std::minstd_rand::max() - 1.0).band);
    }
    return noise;
}

Wave SynthesiseLayer(const Layer& layer, std::minstd_rand& random)
{
    Wave wave;
    for (int index = 0; index < layer.strokes; ++index)
    {
        const std::vector<double> hertz = TraceHertz(layer, index);
        Wave stroke = layer.source == Source::Noise ? MakeNoise(hertz, layer.q, random) : MakeTone(hertz, layer.source);
        LowPass(stroke, layer.cutoffHertz);
        Decay(stroke, layer.decay);
        FadeIn(stroke, layer.attack);
        FadeOut(stroke, layer.release);
        MixInto(wave, stroke, 1.0, ToSamples(index * layer.interval));
    }
    return wave;
}

Wave PlayLayer(const Layer& layer)
{
    Track track{layer.program, layer.source == Source::Drums, {}};
    for (int index = 0; index < layer.strokes; ++index)
    {
        const double start = index * layer.interval;
        for (const int key : layer.chords[index])
            track.notes.push_back({start, start + layer.length, key, kVelocity});
    }
    return PlayTrack(track);
}

Wave MixLayers(const Recipe& recipe)
{
    Wave mix;
    // A fixed seed gives a sound the same noise in every build. This generator turns a seed of 0
    // into 1, so without the 1 added here sounds 0 and 1 would share their noise.
    std::minstd_rand random(recipe.samples.front() + 1);
    for (const Layer& layer : recipe.layers)
    {
        const Wave wave = layer.chords.empty() ? SynthesiseLayer(layer, random) : PlayLayer(layer);
        const float peak = GetPeak(wave);
        if (peak == 0.0f)
            throw BuildError(layer.where, "this layer makes no sound");
        // Dividing by the peak makes levels comparable between sources. Only their differences
        // matter, as the final gain makes up for a change that all layers share.
        MixInto(mix, wave, ToGain(layer.level) / peak, ToSamples(layer.start));
    }
    if (mix.empty())
        throw BuildError(recipe.where, "this sound has no layers");
    return mix;
}

/// The game does not restart some sounds while they play, so a silent tail would hold them up.
void TrimTail(Wave& wave)
{
    // The loop stops at the peak at the latest, so a sound is never trimmed away. The wave must
    // not be empty, which MixLayers sees to.
    const double threshold = GetPeak(wave) * ToGain(kInaudibleDecibels);
    while (std::abs(wave.back()) < threshold)
        wave.pop_back();
}
} // namespace

Wave Synthesise(const Recipe& recipe)
{
    Wave wave = MixLayers(recipe);
    if (recipe.room > 0.0)
        MixInto(wave, Reverberate(wave, kRoomSeconds), recipe.room);
    HighPass(wave, kLowestHertz);
    LowPass(wave, kHighestHertz);
    // Trimmed before fading, so that the fade falls on the part that is heard and softens the cut.
    // A sound of 2 seconds fades over its last 0.2.
    TrimTail(wave);
    FadeIn(wave, kFadeInSeconds);
    FadeOut(wave, kFadeOutShare * ToSeconds(wave.size()));

    const double wanted = ToGain(recipe.loudness - MeasureLoudestMoment(wave));
    // The ceiling on peaks wins over the loudness, so a sound with sharp peaks may come out softer
    // than its recipe asks.
    Amplify(wave, std::min(wanted, ToGain(kEffectCeiling) / GetPeak(wave)));
    return wave;
}
} // namespace Disc

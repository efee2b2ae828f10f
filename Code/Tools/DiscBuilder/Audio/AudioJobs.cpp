/*
 * Plans one job for each score and one for each recipe, and leaves the work to the function inside
 * the job. That function renders the sound, converts it to PCM and encodes it, then refuses the
 * result if its signal-to-noise ratio is too low. A job's fingerprint is made from the text of its
 * score or recipe.
 */
#include "Tools/DiscBuilder/Audio/AudioJobs.h"

#include "Tools/DiscBuilder/Audio/DspEncoder.h"
#include "Tools/DiscBuilder/Audio/Music.h"
#include "Tools/DiscBuilder/Audio/Synthesiser.h"
#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Build/Words.h"

namespace Disc
{
namespace
{
constexpr double kLeastSignalToNoise = 35.0;

/// Fails the build for a sound that the encoding would leave audibly noisy.
Bytes CheckNoise(EncodedSound sound, const Location& where, std::string_view subject, std::string_view cure)
{
    if (sound.signalToNoise < kLeastSignalToNoise)
    {
        throw BuildError(where, std::string(subject) + "is too bright to encode cleanly (" +
                                    std::to_string(sound.signalToNoise) + " dB above the noise): " + std::string(cure));
    }
    return std::move(sound.file);
}

Bytes MakeMusic(const std::filesystem::path& score)
{
    // Music is encoded as a loop, effects are not. The subject is empty, so the message begins
    // with its verb.
    return CheckNoise(EncodeDsp(ToPcm(RenderMusic(score)), true), {score}, "", "turn its cymbals down");
}

std::vector<DiscFile> MakeEffect(const Recipe& recipe)
{
    const Bytes bytes =
        CheckNoise(EncodeDsp(ToPcm(Synthesise(recipe)), false), recipe.where, "this sound ", "soften its top");
    std::vector<DiscFile> files;
    files.reserve(recipe.samples.size());
    for (const int sample : recipe.samples)
        files.push_back({GetEffectPath(sample), bytes});
    return files;
}
} // namespace

std::string GetEffectPath(int sample)
{
    // Sample 0 gives SFX_01.DSP and sample 11 gives SFX_12.DSP. The number must have at most two
    // digits, or the count of zeros would wrap below zero, so 98 is the highest sample.
    const std::string number = std::to_string(sample + 1);
    return "DATA/SOUND/SFX_" + std::string(2 - number.size(), '0') + number + ".DSP";
}

std::vector<Job> PlanMusic(const std::filesystem::path& assets)
{
    std::vector<Job> jobs;
    for (const std::filesystem::path& score : FindFiles(assets / "Music", ".abc"))
    {
        const std::string path = "DATA/MUSIC/" + ToUpper(score.stem().string()) + ".DSP";
        // Captures copies, because the function outlives this turn of the loop.
        const auto make = [path, score] { return std::vector{DiscFile{path, MakeMusic(score)}}; };
        jobs.push_back({path, Fingerprint().Add(ReadFile(score)), make});
    }
    return jobs;
}

std::vector<Job> PlanSounds(const std::filesystem::path& assets)
{
    std::vector<Job> jobs;
    for (const Recipe& recipe : ReadRecipes(assets / "Sound" / "Effects.txt"))
    {
        const auto make = [recipe] { return MakeEffect(recipe); };
        // The job goes by the path of its first sample, so a recipe must name at least one.
        jobs.push_back({GetEffectPath(recipe.samples.front()), Fingerprint().Add(recipe.text), make});
    }
    return jobs;
}
} // namespace Disc

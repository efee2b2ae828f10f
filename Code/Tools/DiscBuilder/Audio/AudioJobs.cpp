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

Bytes MakeMusic(const std::filesystem::path& score)
{
    EncodedSound music = EncodeDsp(ToPcm(RenderMusic(score)), true);
    if (music.signalToNoise < kLeastSignalToNoise)
    {
        throw BuildError({score}, "is too bright to encode cleanly (" + std::to_string(music.signalToNoise) +
                                      " dB above the noise): turn its cymbals down");
    }
    return std::move(music.file);
}

std::string GetEffectPath(int sample)
{
    const std::string number = std::to_string(sample + 1);
    return "DATA/SOUND/SFX_" + std::string(2 - number.size(), '0') + number + ".DSP";
}

std::vector<DiscFile> MakeEffect(const Recipe& recipe)
{
    const Bytes bytes = EncodeDsp(ToPcm(Synthesise(recipe)), false).file;
    std::vector<DiscFile> files;
    files.reserve(recipe.samples.size());
    for (const int sample : recipe.samples)
        files.push_back({GetEffectPath(sample), bytes});
    return files;
}
} // namespace

std::vector<Job> PlanMusic(const std::filesystem::path& assets)
{
    std::vector<Job> jobs;
    for (const std::filesystem::path& score : FindFiles(assets / "Music", ".abc"))
    {
        const std::string path = "DATA/MUSIC/" + ToUpper(score.stem().string()) + ".DSP";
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
        jobs.push_back({GetEffectPath(recipe.samples.front()), Fingerprint().Add(recipe.text), make});
    }
    return jobs;
}
} // namespace Disc

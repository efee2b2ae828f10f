#include "Tools/DiscBuilder/Audio/Music.h"

#include "Tools/DiscBuilder/Audio/Abc.h"
#include "Tools/DiscBuilder/Audio/DspEncoder.h"
#include "Tools/DiscBuilder/Audio/Filter.h"
#include "Tools/DiscBuilder/Audio/LineSettings.h"
#include "Tools/DiscBuilder/Audio/Loop.h"
#include "Tools/DiscBuilder/Audio/Loudness.h"
#include "Tools/DiscBuilder/Audio/Reverb.h"
#include "Tools/DiscBuilder/Audio/Sampler.h"
#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Build/Words.h"

namespace Disc
{
namespace
{
constexpr double kLowestHertz = 35.0;
/// The soundfont gives less than this only for notes that an instrument does not have.
constexpr double kSilence = -90.0;

/// One voice's fader and its send to the room.
struct Fader
{
    Location where;
    double level = 0.0;
    double room = 0.0;
};

struct Desk
{
    double roomSeconds = 1.5;
    std::vector<Fader> faders;
};

/// The mix is written in the score as comments, which abc2midi passes over.
Desk ReadDesk(const std::filesystem::path& score)
{
    Desk desk;
    for (const SourceLine& line : ReadLines(score))
    {
        const auto [keyword, rest] = SplitFirstWord(line.text);
        if (keyword != "%mix" && keyword != "%room")
            continue;
        LineSettings settings(SplitWords(rest), line.where);
        if (keyword == "%room")
            desk.roomSeconds = settings.TakeNumber("seconds", 0.2, 6.0);
        else
            desk.faders.push_back(
                {line.where, settings.TakeNumber("level", -40.0, 10.0), settings.TakeNumber("room", 0.0, 2.0, 0.0)});
        settings.RefuseLeftovers();
    }
    return desk;
}

/// Each voice is measured, so that its fader says how loud it is whatever the soundfont's own levels.
Wave MixTracks(const std::vector<Track>& tracks, const Desk& desk)
{
    Wave mix;
    Wave send;
    for (std::size_t i = 0; i < tracks.size(); ++i)
    {
        const Fader& fader = desk.faders[i];
        const Wave voice = PlayTrack(tracks[i]);
        const double loudness = MeasureLoudness(voice);
        if (loudness < kSilence)
            throw BuildError(fader.where, "this voice makes no sound");
        const double gain = ToGain(fader.level - loudness);
        MixInto(mix, voice, gain);
        MixInto(send, voice, gain * fader.room);
    }
    MixInto(mix, Reverberate(send, desk.roomSeconds), 1.0);
    return mix;
}
} // namespace

Wave RenderMusic(const std::filesystem::path& score)
{
    const Desk desk = ReadDesk(score);
    const Performance performance = ReadAbc(score);
    if (desk.faders.size() != performance.tracks.size())
        throw BuildError({score}, "needs one %mix line for each of its voices");

    Wave mix = MixTracks(performance.tracks, desk);
    HighPass(mix, kLowestHertz);
    LowPass(mix, kHighestHertz);

    Wave loop = FoldIntoLoop(mix, ToSamples(performance.seconds));
    Amplify(loop, ToGain(kMusicLoudness - MeasureLoudness(loop)));
    LimitLoop(loop, ToGain(kMusicCeiling));
    StartAtCrossing(loop);
    return loop;
}
} // namespace Disc

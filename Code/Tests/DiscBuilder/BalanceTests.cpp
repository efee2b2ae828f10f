#include "Engine/Platform/DspFile.h"
#include "Game/GameOptions.h"
#include "Game/Sounds.h"
#include "Tests/DiscBuilder/Fixtures/GameDecoding.h"
#include "Tests/Support/ConsoleTest.h"
#include "Tools/DiscBuilder/Audio/AudioJobs.h"
#include "Tools/DiscBuilder/Audio/Loudness.h"
#include "Tools/DiscBuilder/Build/Files.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <utility>

using namespace Disc;

namespace
{
/// Sounds.h names every sample that the game plays. The rest share one recipe, and nothing plays them.
constexpr ESounds kPlayedSounds[] = {SOUND_COUNTDOWN,
                                     SOUND_GOAL_REACHED,
                                     SOUND_OBJECTIVE_MET,
                                     SOUND_EXTRA_BEAN_FLIES,
                                     SOUND_BEAN_LOADED,
                                     SOUND_SWISH,
                                     SOUND_BEAN_LOST,
                                     SOUND_BONUS_ROULETTE,
                                     SOUND_BLIP,
                                     SOUND_CANNON_TURN,
                                     SOUND_CANNON_CHARGE,
                                     SOUND_LAUNCH,
                                     SOUND_CANNON_HIT,
                                     SOUND_CANNON_SUCK,
                                     SOUND_CANNON_SWALLOW,
                                     SOUND_BOUNCER,
                                     SOUND_BOUNCE,
                                     SOUND_PEG_BRONZE,
                                     SOUND_PEG_SILVER,
                                     SOUND_PEG_GOLD,
                                     SOUND_PEG_DAMAGED,
                                     SOUND_PEG_DESTROYED,
                                     SOUND_BLOCK_BRONZE,
                                     SOUND_BLOCK_SILVER,
                                     SOUND_BLOCK_GOLD,
                                     SOUND_BLOCK_DAMAGED,
                                     SOUND_BLOCK_DESTROYED,
                                     SOUND_INDESTRUCTIBLE,
                                     SOUND_GULP,
                                     SOUND_CONFIRM,
                                     SOUND_CUP_OPEN,
                                     SOUND_CUP_CLOSE,
                                     SOUND_BAD_BEAN_STABBED,
                                     SOUND_COLOUR_CHANGE,
                                     SOUND_MIXER_TAKES_BEAN,
                                     SOUND_MIXER_DISPENSE,
                                     SOUND_PICKUP_OPEN,
                                     SOUND_FANFARE,
                                     SOUND_LETTER_COLLECTED,
                                     SOUND_WHOOSH,
                                     SOUND_REWARD,
                                     SOUND_KEY_PRESS,
                                     SOUND_TIME_WARNING,
                                     SOUND_CAMERA_PAN,
                                     SOUND_BEAN_HOP,
                                     SOUND_MODE_COMPLETE,
                                     SOUND_TABLE_FAILED,
                                     SOUND_LAUNCH_CATAPULTIC,
                                     SOUND_LAUNCH_ROCKET,
                                     SOUND_LAUNCH_ZIPPER,
                                     SOUND_FLOAT,
                                     SOUND_RESULTS,
                                     SOUND_PAUSE,
                                     SOUND_QUIT,
                                     SOUND_LAST_MINUTE,
                                     SOUND_REFUSED,
                                     SOUND_BEAN_GRABBED};

constexpr ESounds kPegHits[] = {SOUND_PEG_BRONZE, SOUND_PEG_SILVER, SOUND_PEG_GOLD};
constexpr ESounds kJingles[] = {SOUND_GOAL_REACHED, SOUND_OBJECTIVE_MET, SOUND_FANFARE,     SOUND_REWARD,
                                SOUND_RESULTS,      SOUND_MODE_COMPLETE, SOUND_TABLE_FAILED};

/// The music covers an effect whose loudest moment is softer than this under what the music mostly is.
constexpr double kMostUnderMusic = 4.0;
/// A small speaker gives next to nothing below this, so an effect needs most of its energy above it.
constexpr double kSmallSpeakerHertz = 250.0;
constexpr double kMostBelowSmallSpeaker = 0.6;

/// The share of a wave's energy that lies below a frequency, from the spectrum of the whole of it.
double MeasureShareBelow(std::span<const float> wave, double hertz)
{
    const auto bins = static_cast<std::size_t>(std::ceil(hertz * wave.size() / kSampleRate));
    double below = 0.0;
    for (std::size_t bin = 0; bin < bins; ++bin)
    {
        const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * bin / wave.size());
        double newer = 0.0;
        double older = 0.0;
        for (const float sample : wave)
            older = std::exchange(newer, sample + coefficient * newer - older);
        // Every bin but the first has a mirror image among the negative frequencies.
        below += (bin == 0 ? 1.0 : 2.0) * (newer * newer + older * older - coefficient * newer * older);
    }
    return below / (wave.size() * std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0));
}

/// The game's own disc, heard as the player hears it at the default volumes.
class Balance : public ConsoleTest
{
protected:
    Balance() { InsertDisc(ZW_DISC_DIR); }

    /// The music voice goes through both volumes.
    static double GetMusicGain() { return GameOptions{}.sfxVolume * GameOptions{}.musicVolume; }
    static double GetEffectGain() { return GameOptions{}.sfxVolume; }

    static Wave DecodeEffect(ESounds sound) { return Decode(GetEffectPath(sound), GetEffectGain()); }

    static double MeasureEffect(ESounds sound) { return MeasureLoudestMoment(DecodeEffect(sound)); }

    /// Of the tune that is loudest most of the time, so that an effect is heard over every one.
    static double MeasureLoudestMusic()
    {
        double loudest = -std::numeric_limits<double>::infinity();
        for (const std::filesystem::path& score : FindFiles(ZW_SOURCE_DIR "/Assets/Music", ".abc"))
        {
            const Wave lap = Decode("DATA/MUSIC/" + score.stem().string() + ".DSP", GetMusicGain());
            loudest = std::max(loudest, MeasureTypicalMoment(lap));
        }
        return loudest;
    }

    /// What the game's decoder makes of a sound file, once through.
    static Wave Decode(const std::string& path, double gain)
    {
        Wave wave;
        for (const int sample : DecodeAsTheGame(DspFile::Load(path)))
            wave.push_back(static_cast<float>(gain * sample / INT16_MAX));
        return wave;
    }
};

TEST_F(Balance, EveryEffectIsHeardOverTheMusic)
{
    const double music = MeasureLoudestMusic();
    for (const ESounds sound : kPlayedSounds)
        EXPECT_GE(MeasureEffect(sound), music - kMostUnderMusic) << sound;
}

TEST_F(Balance, APegHitIsLighterThanAnyJingleAndTheBlipIsSoftestOfAll)
{
    double softestJingle = std::numeric_limits<double>::infinity();
    for (const ESounds jingle : kJingles)
        softestJingle = std::min(softestJingle, MeasureEffect(jingle));
    // A hit starts its strike, the peg's damage and the blip of its points at once.
    for (const ESounds strike : kPegHits)
    {
        for (const ESounds damage : {SOUND_PEG_DAMAGED, SOUND_PEG_DESTROYED})
        {
            Wave hit = DecodeEffect(strike);
            MixInto(hit, DecodeEffect(damage), 1.0);
            MixInto(hit, DecodeEffect(SOUND_BLIP), 1.0);
            EXPECT_LT(MeasureLoudestMoment(hit), softestJingle) << strike << " " << damage;
        }
    }

    for (const ESounds sound : kPlayedSounds)
        EXPECT_LE(MeasureEffect(SOUND_BLIP), MeasureEffect(sound)) << sound;
}

TEST_F(Balance, EveryEffectCarriesOnASmallSpeaker)
{
    for (const ESounds sound : kPlayedSounds)
        EXPECT_LE(MeasureShareBelow(DecodeEffect(sound), kSmallSpeakerHertz), kMostBelowSmallSpeaker) << sound;
}

TEST(BalanceMeasures, TheShareBelowIsReadFromTheSpectrumAndTheMusicByItsMiddleMoment)
{
    const auto makeSine = [](double hertz, double gain, double seconds) {
        Wave wave(ToSamples(seconds));
        for (std::size_t i = 0; i < wave.size(); ++i)
            wave[i] = static_cast<float>(gain * std::sin(2 * std::numbers::pi * hertz * ToSeconds(i)));
        return wave;
    };
    Wave chord = makeSine(100, 1.0, 1.0);
    MixInto(chord, makeSine(1000, 0.5, 1.0), 1.0);
    EXPECT_NEAR(MeasureShareBelow(chord, kSmallSpeakerHertz), 0.8, 0.001);

    // A piece is what it is for more than half of its time.
    const auto makePiece = [&](double loudSeconds, double softSeconds) {
        Wave piece = makeSine(1000, 1.0, loudSeconds);
        MixInto(piece, makeSine(1000, ToGain(-10), softSeconds), 1.0, piece.size());
        return piece;
    };
    EXPECT_NEAR(MeasureTypicalMoment(makePiece(3, 2)), -3.0, 0.1);
    EXPECT_NEAR(MeasureTypicalMoment(makePiece(2, 3)), -13.0, 0.1);
}
} // namespace

/*
 * Takes sounds from recipe, score or raw wave through the encoder and the game's mixer, and
 * measures what comes out. Audio gives each test a freshly initialised sound system and sources of
 * its own, while GameAudio reads the finished game's disc. An independent decoder written here
 * checks that the files do not depend on the game's way of rounding. The measures are signal
 * against noise, loudness, peaks, and the steps between neighbouring samples, where a click would
 * show.
 */
#include "Console/AX.h"
#include "Engine/Platform/DspFile.h"
#include "Engine/Platform/SoundSystemWII.h"
#include "Game/Sounds.h"
#include "Tests/DiscBuilder/Fixtures/BuilderTest.h"
#include "Tests/DiscBuilder/Fixtures/GameDecoding.h"
#include "Tests/Support/TestSounds.h"
#include "Tools/DiscBuilder/Audio/AudioJobs.h"
#include "Tools/DiscBuilder/Audio/DspEncoder.h"
#include "Tools/DiscBuilder/Audio/Loudness.h"
#include "Tools/DiscBuilder/Audio/Music.h"
#include "Tools/DiscBuilder/Audio/Predictors.h"
#include "Tools/DiscBuilder/Audio/Synthesiser.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

using namespace Disc;
using testing::HasSubstr;

namespace
{
constexpr int kSamplesPerRetrace = kSampleRate / 60;

// Four bars of three beats at 120 a minute last 6 seconds. The tests break this score by replacing
// pieces of it, and expect faults by its line numbers.
constexpr const char* kScore = R"(X:1
M:3/4
L:1/4
Q:1/4=120
K:C
V:1
%mix level=0 room=0.3
%%MIDI program 73
z e g | a g e- | e c z | G B d |
V:2
%mix level=-4
%%MIDI program 32
C, z G, | F, z G, | C, z E, | G,3 |
)";

/// How far another decoder may stray from the game's before it is heard as more than a little noise.
constexpr int kMostDecoderDifference = 512;

// Changes the first match only. The text must contain it, as a failed find makes replace throw.
std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    return text.replace(text.find(from), from.size(), to);
}

Wave MakeSine(double hertz, double gain, std::size_t length)
{
    Wave wave(length);
    for (std::size_t i = 0; i < length; ++i)
        wave[i] = gain * std::sin(2 * std::numbers::pi * hertz * ToSeconds(i));
    return wave;
}

/// The farther of the two poles of x[n] = a x[n-1] + b x[n-2] from the centre.
double GetPoleRadius(const Predictor& predictor)
{
    // The weights are fixed-point numbers with kWeightBits binary places.
    const double a = std::ldexp(predictor.weight1, -kWeightBits);
    const double b = std::ldexp(predictor.weight2, -kWeightBits);
    // The poles solve z^2 = a z + b. The root is complex because a predictor of an oscillation
    // makes a * a + 4 * b negative. With a = 1.8 and b = -0.81 it is 0, and both poles lie at 0.9.
    // Below 1 an error dies away; above 1 it grows.
    const std::complex<double> root = std::sqrt(std::complex<double>(a * a + 4 * b));
    return std::max(std::abs((a + root) / 2.0), std::abs((a - root) / 2.0));
}

/// How much a steady error in the prediction builds up.
double GetSteadyGain(const Predictor& predictor)
{
    // An error e added to every sample settles at e / (1 - (a + b)), because each output feeds the
    // next ones. Weights that add up to 0.9 build it up tenfold.
    return 1.0 / (1.0 - std::ldexp(predictor.weight1 + predictor.weight2, -kWeightBits));
}

/// A decoder written from the file's layout alone, apart from the game's. It rounds each prediction down where the
/// format rounds it to the nearest, as other decoders do.
class RoundingDownDecoder
{
public:
    explicit RoundingDownDecoder(std::span<const std::uint8_t> image) : m_image(image) {}

    // Each predictor is two 16-bit weights, so number 2 lies at bytes 36 and 38.
    Predictor GetPredictor(int index) const
    {
        return {Read16(kPredictorsAt + 4 * index), Read16(kPredictorsAt + 4 * index + 2)};
    }

    // Rebuilds each sample from the two before it and a stored four-bit residual. The samples must
    // be decoded in order from the first, since each becomes history for the next two.
    std::vector<int> Decode() const
    {
        int newer = Read16(kHistoryAt);
        int older = Read16(kHistoryAt + 2);
        std::vector<int> samples;
        // Read16 extends the sign, so both halves are cast to unsigned before they are joined.
        // Otherwise a low half of 0x8000 or more would fill the upper bits with ones.
        const std::size_t count = static_cast<std::uint16_t>(Read16(0)) << 16 | static_cast<std::uint16_t>(Read16(2));
        for (std::size_t i = 0; i < count; ++i)
        {
            // A frame is a header byte and seven bytes of two samples each. Sample 15 is thus the
            // second of frame 1: that frame starts at byte 104, and the sample is the low half of
            // byte 105.
            const std::size_t frame = kDataAt + i / kSamplesPerFrame * kBytesPerFrame;
            const std::size_t inFrame = i % kSamplesPerFrame;
            const int pair = m_image[frame + 1 + inFrame / 2];
            const int nibble = inFrame % 2 == 0 ? pair >> 4 : pair & 0xF;
            // The four bits are signed, and the low half of the header gives their scale: 0xE with
            // a scale of 5 is -2 * 32 = -64.
            const int residual = (nibble >= 8 ? nibble - 16 : nibble) * (1 << (m_image[frame] & 0xF));
            const Predictor predictor = GetPredictor(m_image[frame] >> 4 & 7);
            // Two products of 16-bit values can add up to 2^31, one more than an int holds.
            const std::int64_t sum = std::int64_t{predictor.weight1} * newer + std::int64_t{predictor.weight2} * older;
            older = newer;
            // The shift rounds down, with no half added first. The clamped value is what goes into
            // the history, so a sample that hits the limit also shapes those after it.
            newer = static_cast<int>(std::clamp<std::int64_t>((sum >> kWeightBits) + residual, INT16_MIN, INT16_MAX));
            samples.push_back(newer);
        }
        return samples;
    }

private:
    static constexpr std::size_t kPredictorsAt = 28;
    static constexpr std::size_t kHistoryAt = 64;
    static constexpr std::size_t kDataAt = 96;
    static constexpr std::size_t kBytesPerFrame = 8;

    // The file stores the high byte first. The cast makes 0xFFFF read as -1.
    int Read16(std::size_t at) const { return static_cast<std::int16_t>(m_image[at] << 8 | m_image[at + 1]); }

    std::span<const std::uint8_t> m_image;
};

/// The source is taken to repeat.
double MeasureSignalToNoise(const Wave& source, std::span<const float> heard)
{
    double signal = 0.0;
    double noise = 0.0;
    for (std::size_t i = 0; i < heard.size(); ++i)
    {
        signal += std::pow(source[i % source.size()], 2);
        noise += std::pow(source[i % source.size()] - heard[i], 2);
    }
    // A ratio of energies in decibels: 40 means that the noise has a ten-thousandth of the
    // signal's energy. A perfect copy divides by zero and gives infinity, which passes any lower
    // bound.
    return 10 * std::log10(signal / noise);
}

// The sound system is a single shared instance, so each test starts it and shuts it down again to
// leave no voices or samples to the next.
class Audio : public BuilderTest
{
protected:
    Audio() { m_sound.Initialise(); }
    ~Audio() override { m_sound.Terminate(); }

    /// What comes out of the game's mixer from now on.
    Wave Listen(std::size_t length)
    {
        // The mixer runs in whole frames, so the length is rounded up, one frame is added and the
        // surplus is cut off below. What is cut is not heard again: the next call goes on from a
        // later frame.
        const int frames = static_cast<int>((length + kSamplesPerRetrace - 1) / kSamplesPerRetrace) + 1;
        Wave wave;
        for (const Console::StereoSample& sample : RecordSound(m_host, frames))
            wave.push_back(sample.left / float{INT16_MAX});
        wave.resize(length);
        return wave;
    }

    Wave RenderScore(std::string_view score)
    {
        AddSource("Music/Tune.abc", score);
        return RenderMusic(GetAssets() / "Music/Tune.abc");
    }

    /// The text has the recipe of sound 0.
    std::vector<Recipe> ReadEffects(std::string text)
    {
        // Every sound needs a recipe, so all but sound 0 share one quiet sine. It comes after the
        // given text, which keeps the line numbers of a test's own recipe unchanged.
        text += "\nsound";
        for (int sample = 1; sample < kNumSounds; ++sample)
            text += " " + std::to_string(sample);
        AddSource("Sound/Effects.txt", text + " loudness=-30\nsine pitch=C6 length=0.02\n");
        return ReadRecipes(GetAssets() / "Sound/Effects.txt");
    }

    SoundSystemWII& m_sound = SoundSystemWII::GetInstance();
};

/// The disc that the release preset has built.
class GameAudio : public Audio
{
protected:
    GameAudio() { InsertDisc(ZW_DISC_DIR); }

    static std::vector<std::string> ListTunes()
    {
        // The names come from the scores and not from the disc, so a tune that was never built
        // fails in the tests that load it.
        std::vector<std::string> paths;
        for (const std::filesystem::path& score : FindFiles(ZW_SOURCE_DIR "/Assets/Music", ".abc"))
            paths.push_back("DATA/MUSIC/" + score.stem().string() + ".DSP");
        return paths;
    }

    void LoadEffects()
    {
        for (int id = 0; id < kNumSounds; ++id)
            AddSample(id, DspFile::Load(GetEffectPath(id)));
    }
};

TEST_F(Audio, AWaveComesOutOfTheMixerAsItWentIn)
{
    // Two unlike halves need more than one predictor; the lengths end a frame, and leave one barely begun. They stay
    // under the ceiling of the mixer's master stage, which would turn them down.
    for (const int half : {1400, 1401})
    {
        // With 14 samples to a frame, two halves of 1400 fill exactly 200 frames, while two of
        // 1401 leave 2 samples in a last one.
        Wave wave = MakeSine(200, 0.85, half);
        MixInto(wave, MakeSine(9000, 0.85, half), 1.0, half);
        const EncodedSound encoded = EncodeDsp(ToPcm(wave), false);
        AddSample(half, encoded.file);
        m_sound.PlaySample(half);

        const Wave heard = Listen(wave.size() + 100);
        const double measured = MeasureSignalToNoise(wave, std::span(heard).first(wave.size()));
        EXPECT_GT(measured, 40.0);
        // The encoder works out this figure by itself. Agreement means that the game's decoder and
        // mixer give back the samples the encoder expected.
        EXPECT_NEAR(measured, encoded.signalToNoise, 0.1);
        // The 100 samples past the end must be silent, so the voice stops where the sound does and
        // plays no padding.
        EXPECT_EQ(GetPeak(std::span(heard).subspan(wave.size())), 0.0f);
    }
}

TEST_F(Audio, PredictorsAreFittedStableToSoundsThatAskForMore)
{
    // It grows about 54 times over its length, from 0.01 to 0.54, and stays under full scale. A
    // predictor that followed the growth exactly would have poles at 1.002, outside the circle.
    Wave growing = MakeSine(3000, 0.01, 2000);
    for (std::size_t i = 0; i < growing.size(); ++i)
        growing[i] *= std::pow(1.002, i);
    // Its best predictor would have both poles all but on the circle, at 1.
    const Wave hum = MakeSine(20, 0.9, ToSamples(0.2));

    for (const Wave& wave : {growing, hum})
    {
        for (const Predictor& predictor : FitPredictors(ToPcm(wave)))
        {
            EXPECT_LE(GetPoleRadius(predictor), kLargestPoleRadius);
            EXPECT_LE(GetSteadyGain(predictor), kLargestSteadyGain);
        }
        // Holding the predictors back must not cost the sound its quality.
        EXPECT_GT(EncodeDsp(ToPcm(wave), false).signalToNoise, 40.0);
    }
}

TEST_F(Audio, MusicIsCutByItsTempoAndLoopsWithItsTailOverItsStart)
{
    const Wave lap = RenderScore(kScore);
    // The length is exactly four bars of three half-second beats. What rings on after the last bar
    // is mixed over the start instead of lengthening the lap.
    ASSERT_EQ(lap.size(), ToSamples(4 * 3 * 0.5));
    EXPECT_NEAR(MeasureLoudness(lap), kMusicLoudness, 0.5);
    EXPECT_LE(ToDecibels(GetPeak(lap)), kMusicCeiling + 0.01);
    EXPECT_GT(GetPeak(std::span(lap).first(20)), 0.005f) << "the last notes ring on";
    Wave stepsBeforeSeam(200);
    // The first output is a plain copy of the first sample and not a difference, so it is skipped
    // below. The jump from the last sample back to the first may then be no larger than a step
    // found just before the seam.
    std::adjacent_difference(lap.end() - std::ssize(stepsBeforeSeam), lap.end(), stepsBeforeSeam.begin());
    EXPECT_LE(std::abs(lap.front() - lap.back()), GetPeak(std::span(stepsBeforeSeam).subspan(1)));
    EXPECT_LE(std::abs(lap[0]), 2 * std::abs(lap[1] - lap[0])) << "it starts near a crossing of zero";

    ASSERT_TRUE(Build(PlanMusic(GetAssets())).errors.empty());
    InsertDisc(GetDiscFolder());
    m_sound.PlayStream("DATA\\MUSIC\\TUNE.DSP", true);
    // The first lap fades in.
    const Wave heard = Listen(lap.size() + 200);
    EXPECT_GT(MeasureSignalToNoise(lap, heard), 30.0);
    // Samples 100 to 199 are compared with the same places one lap later. They must match exactly,
    // so the loop comes back with the decoder in the same state.
    EXPECT_TRUE(std::ranges::equal(std::span(heard).subspan(100, 100), std::span(heard).last(100)));
}

TEST_F(Audio, LoudnessIsOnTheStandardScaleAndIgnoresPauses)
{
    Wave wave = MakeSine(1000, 1.0, ToSamples(5));
    EXPECT_NEAR(MeasureLoudestMoment(wave), -3.0, 0.1);
    // The tone now fills a sixth of the wave. Averaged over everything it would read about 7.8 dB
    // lower, so the pause has to be left out.
    wave.resize(ToSamples(30));
    EXPECT_NEAR(MeasureLoudness(wave), -3.0, 0.3);
}

TEST_F(Audio, ARecipeSoundsAtItsPitchTimesAndLoudness)
{
    // A4 is 440 Hz, or 44 cycles in a tenth of a second. The second note starts at 0.5, an octave
    // up, and gives 88. The first ends at 0.25, so 0.35 is silent, and the whole lasts 0.5 + 0.25
    // seconds.
    const auto recipes =
        ReadEffects("sound 0 loudness=-20\nsine pitch=A4 length=0.25 decay=0 times=2 every=0.5 rise=12");
    const Wave wave = Synthesise(recipes.front());
    // Counts upward crossings of a level just below zero, so that silence counts none.
    const auto countCycles = [&](double start) {
        int cycles = 0;
        for (std::size_t i = ToSamples(start); i < ToSamples(start + 0.1); ++i)
            cycles += wave[i] < -1e-4f && wave[i + 1] >= -1e-4f;
        return cycles;
    };
    EXPECT_NEAR(countCycles(0.05), 44, 1);
    EXPECT_EQ(countCycles(0.35), 0);
    EXPECT_NEAR(countCycles(0.55), 88, 1);
    EXPECT_NEAR(ToSeconds(wave.size()), 0.75, 0.01);
    EXPECT_NEAR(MeasureLoudestMoment(wave), -20.0, 0.01);
}

TEST_F(Audio, AFaultySourceIsNamedWithItsLine)
{
    const std::pair<const char*, const char*> effects[] = {
        {"sound 0 loudness=-20\nkazoo length=1", "Effects.txt:2: 'kazoo'"},
        {"sound 0 loudness=-20\nsine pitch=H4 length=1", "Effects.txt:2: 'H4'"},
        {"sound 0 loudness=-20\nsine pitch=C4 length=1e9", "Effects.txt:2: 'length'"},
        {"sound 0 loudness=-20\nsine pitch=C4 length=1 lenght=1", "Effects.txt:2: there is no setting 'lenght'"},
        {"sound 0 loudness=-20", "Effects.txt:1: this sound has no layers"},
        {"sound 0 5 loudness=-20", "Effects.txt:2: sound 5 is taken"},
        {"", "sound 0 has no recipe"},
    };
    // Some faults may show only when the recipe is rendered, so reading and synthesis are tried
    // together.
    for (const auto& test : effects)
        EXPECT_THAT(CatchError([&] { Synthesise(ReadEffects(test.first).front()); }), HasSubstr(test.second));

    const std::pair<std::string, const char*> scores[] = {
        {Replace(kScore, "e c z", "e c"), "Tune.abc:9: "},
        {Replace(kScore, "%mix level=-4\n", ""), "one %mix line for each"},
        {Replace(kScore, "| G B d", "| [Q:1/4=90] G B d"), "changes its tempo"},
    };
    for (const auto& test : scores)
        EXPECT_THAT(CatchError([&] { RenderScore(test.first); }), HasSubstr(test.second));

    ReadEffects("sound 0 loudness=-20\nnoise pitch=6000 q=0.3 length=0.3");
    // The recipe itself is valid, so planning goes through and the fault comes from the encoding
    // job. The other sounds must add no faults of their own.
    const auto bright = Build(PlanSounds(GetAssets())).errors;
    ASSERT_EQ(bright.size(), 1U);
    EXPECT_THAT(bright.front(), HasSubstr("Effects.txt:1: this sound is too bright to encode cleanly"));
}

TEST_F(GameAudio, EveryEffectPlaysAndNoneClicksAtItsEnds)
{
    LoadEffects();
    for (int id = 0; id < kNumSounds; ++id)
    {
        const int handle = m_sound.PlaySample(id);
        Wave wave = Listen(ToSamples(0.25));
        // Each new piece is mixed in at the current end, which appends it, until the voice has
        // finished.
        while (m_sound.IsInstanceValid(handle))
            MixInto(wave, Listen(ToSamples(0.25)), 1.0, wave.size());
        ASSERT_GT(ToDecibels(GetPeak(wave)), -30.0) << id;
        EXPECT_LT(ToDecibels(GetPeak(wave)), kEffectCeiling + 0.5) << id;

        // Dropping the closing zeros makes the last sample the one where the sound really ends.
        // The peak asserted above guarantees a sample that is not zero, so the loop stops before
        // the wave is empty.
        while (wave.back() == 0.0f)
            wave.pop_back();
        EXPECT_LT(std::abs(wave.front()), 0.005f) << id;
        EXPECT_LT(std::abs(wave.back()), 0.001f) << id;
    }
}

TEST_F(GameAudio, EveryFileIsStableAndAnotherDecoderAgreesWithTheGames)
{
    std::vector<std::string> paths = ListTunes();
    for (int id = 0; id < kNumSounds; ++id)
        paths.push_back(GetEffectPath(id));
    for (const std::string& path : paths)
    {
        const std::vector<std::uint8_t> image = DspFile::Load(path);
        // The decoder below indexes the image without checking, so a file that could not be loaded
        // must end the test here.
        ASSERT_FALSE(image.empty()) << path;
        const RoundingDownDecoder other(image);
        for (int index = 0; index < kPredictorCount; ++index)
            EXPECT_LE(GetPoleRadius(other.GetPredictor(index)), kLargestPoleRadius) << path << " " << index;

        const std::vector<int> theirs = other.Decode();
        const std::vector<int> ours = DecodeAsTheGame(image, theirs.size());
        int worst = 0;
        for (std::size_t i = 0; i < ours.size(); ++i)
            worst = std::max(worst, std::abs(theirs[i] - ours[i]));
        // Each rounding can differ by one unit, and the history carries the difference on. The
        // limits on poles and steady gain keep it from growing without end.
        EXPECT_LT(worst, kMostDecoderDifference) << path;
    }
}

TEST_F(GameAudio, EveryTuneStartsOutOfSilenceWithoutAClick)
{
    for (const std::string& path : ListTunes())
    {
        const std::vector<std::uint8_t> image = DspFile::Load(path);
        const std::vector<int> start = DecodeAsTheGame(image, 2);
        // A first sample at most twice the first step is near a crossing of zero, so the tune does
        // not jump out of silence.
        EXPECT_LE(std::abs(start[0]), 2 * std::abs(start[1] - start[0])) << path;
    }
}

/// The mixer's last stage would hide a clip, so what is asked of the sounds themselves is read before it.
TEST_F(GameAudio, ABusyTableOverTheMusicAtFullVolumeNeedsNoLimiting)
{
    // The sounds of one row start together, as one event.
    const std::vector<std::vector<ESounds>> events = {
        {SOUND_PEG_GOLD, SOUND_PEG_DESTROYED, SOUND_BLIP},
        {SOUND_BLOCK_BRONZE, SOUND_BLOCK_DESTROYED, SOUND_BLIP, SOUND_BOUNCER},
        {SOUND_PEG_SILVER, SOUND_PEG_DAMAGED, SOUND_BLIP, SOUND_BOUNCE},
        {SOUND_GULP, SOUND_BLIP, SOUND_CUP_CLOSE},
        {SOUND_LAUNCH, SOUND_BEAN_LOADED},
        {SOUND_LETTER_COLLECTED, SOUND_WHOOSH, SOUND_BLIP},
    };
    LoadEffects();
    for (const std::filesystem::path& score : FindFiles(ZW_SOURCE_DIR "/Assets/Music", ".abc"))
    {
        m_sound.PlayStream("DATA/MUSIC/" + score.stem().string() + ".DSP", true);
        ASSERT_TRUE(m_sound.IsStreamPlaying()) << score;
        m_sound.PlaySample(SOUND_GOAL_REACHED);
        // Takes the figures gathered so far and drops them, so that the reading after the loop
        // covers this tune and its events.
        AXTakeMasterStats();
        // Thirty events, 0.07 seconds apart, go through each row five times in about two seconds.
        // Sounds longer than that gap pile up on those that follow.
        for (std::size_t i = 0; i < 5 * events.size(); ++i)
        {
            for (const ESounds sound : events[i % events.size()])
                m_sound.PlaySample(sound);
            // The recording is not needed; listening is what makes the mixer run.
            Listen(ToSamples(0.07));
        }
        EXPECT_LT(AXTakeMasterStats().loudestSum, INT16_MAX) << score;
    }
}
} // namespace

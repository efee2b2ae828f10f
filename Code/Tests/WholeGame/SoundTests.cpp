#include "Console/AX.h"
#include "Engine/Sound/SoundSystem.h"
#include "Table/Objects/GameObjectBlock.h"
#include "Table/Objects/GameObjectPeg.h"
#include "Table/Objects/GameObjectRecipeMixer.h"
#include "Table/Table.h"
#include "Tests/WholeGame/Fixtures/WholeGameTest.h"
#include "Tools/Autoplay/Autoplayer.h"
#include "Tools/Autoplay/Gunner.h"
#include "Tools/Autoplay/Level.h"
#include "Tools/Autoplay/ProcessCopy.h"
#include "Tools/Playtest/SoundRecorder.h"

#include <fstream>
#include <string>

namespace
{
/// A table where much can happen at once: a crab of pegs and blocks around a mixer.
constexpr Level kCrab{GAMEMODE_ARCADE, THEME_AQUATIC, 3};
/// Much longer than a mixer mixes and dispenses.
constexpr int kMixingFrames = 20 * 60;
/// Where a bonus bean comes from on its way to the cannon.
const Vec3 kBonusFrom(400.0f, 600.0f, 0.0f);

/// A shot that is left to fall.
constexpr Shot Aimed(int aim, int power)
{
    return {.swap = false, .aim = aim, .power = power, .catchAim = std::nullopt};
}

int CountPieces(const Table& table)
{
    return static_cast<int>(std::ranges::count_if(table.GetGameObjects(), [](const GameObject* object) {
        return object->IsActive() && (object->Is<GameObjectPeg>() || object->Is<GameObjectBlock>());
    }));
}

/// What was heard, and what the mixer's master stage made of it.
struct Heard
{
    int loudest = 0;
    AXMasterStats master;
};

class BusySound : public WholeGameTest
{
protected:
    /// Listens to the mixer while the steps run, and for as long again as the longest sound rings on after them. The
    /// figures are kept with the test's results under the moment's name.
    Heard Listen(const std::string& moment, const std::function<void()>& steps)
    {
        constexpr int kRingingFrames = 5 * 60;
        AXTakeMasterStats();
        Game().GetHost().StartRecordingSound();
        steps();
        Game().Frames(kRingingFrames);

        Heard heard;
        for (const Console::StereoSample& sample : Game().GetHost().TakeRecordedSound())
            heard.loudest = std::max({heard.loudest, std::abs(int{sample.left}), std::abs(int{sample.right})});
        heard.master = AXTakeMasterStats();
        RecordProperty(moment + "Loudest", heard.loudest);
        RecordProperty(moment + "LoudestSum", heard.master.loudestSum);
        RecordProperty(moment + "LimitedFrames", static_cast<int>(heard.master.limitedFrames));
        RecordProperty(moment + "Frames", static_cast<int>(heard.master.frames));
        return heard;
    }

    static Table& GetTable(Gunner& gunner) { return const_cast<Table&>(gunner.GetTable()); }

    /// Readies the mixer for the bean on the cannon, and finds a shot that completes it.
    static std::optional<Shot> AimAtMixer(Gunner& gunner)
    {
        constexpr int kAimStep = 10;
        Table& table = GetTable(gunner);
        GameObjectRecipeMixer& mixer = *table.ObjectsOfKind<GameObjectRecipeMixer>().begin();
        const EBeanType bean = table.GetHopper().GetNextBean()->GetBeanType();
        if (bean == mixer.GetBeanColourLeft())
            mixer.HasAcquiredRightBean(true);
        else if (bean == mixer.GetBeanColourRight())
            mixer.HasAcquiredLeftBean(true);
        else
            return std::nullopt;

        for (int power = 1; power <= Shot::kNumPowers; ++power)
        {
            for (int aim = 0; aim < Shot::kNumAims; aim += kAimStep)
            {
                if (Imagine([&] {
                        gunner.Fire(Aimed(aim, power));
                        return mixer.HasAcquiredBothBeans();
                    }))
                    return Aimed(aim, power);
            }
        }
        return std::nullopt;
    }

    /// Puts a bonus bean of that kind on the cannon and finds the aim at which it breaks the most.
    static Shot LoadBonus(Gunner& gunner, EPickupType bonus)
    {
        constexpr int kAims = 40;
        constexpr int kProcesses = 4;
        GetTable(gunner).DispensePowerup(bonus, kBonusFrom);
        EXPECT_TRUE(gunner.AwaitCannon());

        const int before = CountPieces(gunner.GetTable());
        const auto aimOf = [](int i) { return Shot::kNumAims * i / kAims; };
        int best = 0;
        int mostBroken = -1;
        ForEachInCopy<int>(
            kAims, kProcesses,
            [&](int i) {
                gunner.Fire(Aimed(aimOf(i), Shot::kNumPowers));
                return before - CountPieces(gunner.GetTable());
            },
            [&](int i, const std::optional<int>& broken) {
                if (broken && *broken > mostBroken)
                {
                    mostBroken = *broken;
                    best = i;
                }
            });
        return Aimed(aimOf(best), Shot::kNumPowers);
    }

    /// Fires the shot while listening, and tells how many pieces it broke.
    std::pair<Heard, int> FireAtPieces(const std::string& moment, Gunner& gunner, const Shot& shot)
    {
        const int before = CountPieces(gunner.GetTable());
        const Heard heard = Listen(moment, [&] { gunner.Fire(shot); });
        return {heard, before - CountPieces(gunner.GetTable())};
    }
};

/// Even at the loudest that a player can set, the busiest moments stay under full scale.
TEST_F(BusySound, NeverReachesFullScaleWhenMuchHappensAtOnce)
{
    ASSERT_GETS_THERE(StartAtMenu() && kCrab.Start(Game()));
    Gunner gunner(Game());
    ASSERT_TRUE(gunner.AwaitCannon());
    SoundSystem::GetInstance().SetSampleVolume(1.0f);
    SoundSystem::GetInstance().SetStreamVolume(1.0f);

    const std::optional<Shot> intoMixer = AimAtMixer(gunner);
    ASSERT_TRUE(intoMixer) << "no shot reaches the mixer";
    const Heard mixed = Listen("mixer", [&] {
        gunner.Fire(*intoMixer);
        EXPECT_TRUE(Game().RunUntil([&] { return !GetTable(gunner).IsMixerMixing(); }, kMixingFrames));
    });
    EXPECT_LT(mixed.loudest, INT16_MAX) << "a mixer's three beans";
    ASSERT_TRUE(gunner.AwaitCannon());

    // The rocket goes before anything has broken the field, through as many pieces as it can reach.
    const auto [rocket, smashed] = FireAtPieces("rocket", gunner, LoadBonus(gunner, PICKUPTYPE_ROCKET));
    EXPECT_GE(smashed, 8);
    EXPECT_LT(rocket.loudest, INT16_MAX) << "a rocket through a full field";
    ASSERT_TRUE(gunner.AwaitCannon());

    // A catapultic bean breaks all that is about it in one step.
    const auto [blast, blasted] = FireAtPieces("blast", gunner, LoadBonus(gunner, PICKUPTYPE_CATAPULTICBEAN));
    EXPECT_GE(blasted, 10);
    EXPECT_LT(blast.loudest, INT16_MAX) << "many pieces broken at once";
}

using SoundRecording = WholeGameTest;

TEST_F(SoundRecording, HoldsAllThatIsHeardOrSaysThatItCouldNot)
{
    constexpr int kFrames = 120;
    constexpr int kBytesPerSample = 4;
    ASSERT_GETS_THERE(StartAtMenu());
    const std::filesystem::path path = m_folder.GetPath() / "menu.raw";
    SoundRecorder recorder(Game().GetHost(), path);
    ASSERT_TRUE(recorder.IsWriting());
    for (int frame = 0; frame < kFrames; ++frame)
    {
        Game().Frames(1);
        recorder.Flush();
    }
    ASSERT_TRUE(recorder.Finish());

    const auto size = static_cast<int>(std::filesystem::file_size(path));
    EXPECT_EQ(size % (Console::kSoundBlockSamples * kBytesPerSample), 0);
    EXPECT_NEAR(size, kFrames * Console::kSoundRate / 60 * kBytesPerSample,
                Console::kSoundBlockSamples * kBytesPerSample);
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_TRUE(std::ranges::any_of(bytes, [](char byte) { return byte != 0; })) << "the menu has music";

    SoundRecorder full(Game().GetHost(), "/dev/full");
    Game().Frames(kFrames);
    EXPECT_FALSE(full.Finish());
}

class OrdinarySound : public BusySound, public testing::WithParamInterface<Level>
{};

/// The master stage is for the busiest moments; all the rest must pass it untouched.
TEST_P(OrdinarySound, SeldomNeedsTheMasterStage)
{
    ASSERT_GETS_THERE(StartAtMenu() && GetParam().Start(Game()));
    const Heard heard = Listen("play", [&] { PlayAtRandom(Game(), 1); });
    EXPECT_LT(heard.loudest, INT16_MAX);
    EXPECT_LT(heard.master.limitedFrames * 20, heard.master.frames) << "under 5 % of the time";
}

// At the second music table, this play has a bean bounce off something solid several times a step, again and again:
// the loudest moment of ordinary play, which the master stage must hold.
INSTANTIATE_TEST_SUITE_P(Levels, OrdinarySound,
                         testing::Values(kCrab, Level{GAMEMODE_ARCADE, THEME_FACTORY, 4},
                                         Level{GAMEMODE_ARCADE, THEME_MUSIC, 1},
                                         Level{GAMEMODE_DESTROYITEMS, THEME_SPACE, 2},
                                         Level{GAMEMODE_MINIGAME, THEME_MUSIC, 0}));
} // namespace

/*
 * Builds small sets of ready-made jobs into a disc folder and checks which jobs run, which files
 * are removed and which errors come back. Each test builds several times into one folder, so an
 * expectation rests on the builds before it.
 */
#include "Tests/DiscBuilder/Fixtures/BuilderTest.h"

using namespace Disc;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
using Jobs = BuilderTest;

TEST_F(Jobs, OnlyWhatChangedOrWentMissingIsMadeAgain)
{
    std::vector jobs = {MakeReadyJob("Data/A", "a"), MakeReadyJob("Data/B", "b")};
    EXPECT_EQ(Build(jobs).jobsRun, 2);
    EXPECT_EQ(Build(jobs).jobsRun, 0);

    jobs[0] = MakeReadyJob("Data/A", "new");
    EXPECT_EQ(Build(jobs).jobsRun, 1);
    EXPECT_EQ(ReadDiscFile("DATA/A"), "new");

    std::filesystem::remove(GetDiscFolder() / "DATA/B");
    EXPECT_EQ(Build(jobs).jobsRun, 1);
    EXPECT_EQ(ReadDiscFile("DATA/B"), "b");

    // Jobs and files are unchanged here; a different builder version alone makes both jobs run
    // again.
    EXPECT_EQ(BuildDisc(jobs, {GetDiscFolder(), "another builder"}).jobsRun, 2);
}

TEST_F(Jobs, AFullBuildRemovesOnlyItsOwnStaleFiles)
{
    AddDiscText("NOTES", "not the builder's");
    const Job kept = MakeReadyJob("KEPT", "");
    Build({kept, MakeReadyJob("OLD", "")});

    BuildDisc({kept}, {.disc = GetDiscFolder(), .builderVersion = "1", .removeStaleFiles = false});
    EXPECT_TRUE(exists(GetDiscFolder() / "OLD"));

    // OLD was left standing by the build before, yet must still count as the builder's own.
    Build({kept});
    EXPECT_FALSE(exists(GetDiscFolder() / "OLD"));
    EXPECT_TRUE(exists(GetDiscFolder() / "KEPT"));
    EXPECT_TRUE(exists(GetDiscFolder() / "NOTES"));
}

TEST_F(Jobs, AFaultIsReportedByEveryBuildAndHoldsUpNoOtherJob)
{
    const Job failing{"BAD", {}, []() -> std::vector<DiscFile> { throw BuildError({"Bad.txt", 3}, "wrong"); }};
    Job rival = MakeReadyJob("SHARED", "two");
    rival.name = "rival";
    // The second round shows that a failed job is not taken for done.
    for (int build = 0; build < 2; ++build)
    {
        EXPECT_THAT(Build({failing, MakeReadyJob("GOOD", "good"), MakeReadyJob("SHARED", "one"), rival}).errors,
                    ElementsAre("Bad.txt:3: wrong", HasSubstr("SHARED: made by both")));
    }
    EXPECT_EQ(ReadDiscFile("GOOD"), "good");
}
} // namespace

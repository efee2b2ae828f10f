/*
 * Checks the host that runs without a window: its clock and sound move only when the program
 * waits, and its reports are kept.
 */
#include "Console/OS.h"
#include "Console/VI.h"
#include "Tests/Console/Fixtures/CountingSource.h"
#include "Tests/Support/ConsoleTest.h"

#include <gmock/gmock.h>

using HeadlessHost = ConsoleTest;

TEST_F(HeadlessHost, TimeAndSoundPassOnlyInRetracesAndSleeps)
{
    CountingSource source;
    int retraces = 0;
    m_host.SetRetraceCallback([&] { ++retraces; });
    for (int i = 0; i < 180; ++i)
        VIWaitForRetrace();
    // 180 retraces at 60 a second are 3000 ms, or 1000 blocks of 3 ms, skipped while nothing
    // records.
    EXPECT_EQ(OSGetTime(), 3000 * kOSTicksPerMillisecond);
    EXPECT_EQ(source.skipped, 1000);

    m_host.StartRecordingSound();
    OSSleepTicks(300 * kOSTicksPerMillisecond);
    const std::vector<Console::StereoSample> sound = m_host.TakeRecordedSound();
    // 300 ms are 100 blocks of 96 samples, numbered 1 to 100. Sleeping calls no retrace callback.
    ASSERT_EQ(sound.size(), 9600u);
    EXPECT_EQ(sound.front().left, 1);
    EXPECT_EQ(sound.back().left, 100);
    EXPECT_EQ(source.skipped, 1000);
    EXPECT_EQ(retraces, 180);
}

TEST_F(HeadlessHost, CollectsReports)
{
    OSReport("%d beans in %s\n", 3, "a cup");
    EXPECT_THAT(m_host.GetReports(), testing::ElementsAre("3 beans in a cup\n"));
}

TEST_F(HeadlessHost, AnExitThatNobodyExpectedIsAFailure)
{
    EXPECT_DEATH(OSShutdownSystem(), "no exit handler");
}

/*
 * Checks the small value types and helpers: time, vectors, matrices, rounding, random numbers,
 * checksums, fading and byte order. Most expected values are worked out by hand, so a change of
 * convention shows up as a wrong number.
 */
#include "Engine/Core/ByteReader.h"
#include "Engine/Core/ByteWriter.h"
#include "Engine/Core/Crc32.h"
#include "Engine/Core/Fader.h"
#include "Engine/Core/Maths.h"
#include "Engine/Core/Matrix44.h"
#include "Engine/Core/Random.h"

#include <gmock/gmock.h>

namespace
{
void ExpectNear(const Vec3& actual, const Vec3& expected)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}

// A clock that the test moves by hand. It refers to the caller's Time, which must outlive it, so
// changing that variable changes what the timer reports.
class HandTimer : public Timer
{
public:
    explicit HandTimer(const Time& now) : m_now(now) {}
    Time CurrentTimeGet() const override { return m_now; }

private:
    const Time& m_now;
};

TEST(Time, WrapsButACountdownStopsAtZero)
{
    // Time is unsigned: 5 - 10 wraps to 2^32 - 5, which compares as later than 10.
    EXPECT_EQ((Time(5) - Time(10)).GetTime(), 4294967291u);
    EXPECT_GT(Time(5) - Time(10), Time(10));

    Time left(20);
    EXPECT_FALSE(left.CountDown(Time(15)));
    // Only 5 is left of the 20, so taking 15 more stops at zero instead of wrapping.
    EXPECT_TRUE(left.CountDown(Time(15)));
    EXPECT_EQ(left, Time());
}

TEST(Vec3, NormalisesWithoutNaN)
{
    ExpectNear(Vec3(3, 4, 0).Normalised(), {0.6f, 0.8f, 0});
    EXPECT_EQ(Vec3().Normalised(), Vec3());
    // The square of 1e-30 underflows to zero in a float, so the length counts as zero.
    EXPECT_EQ(Vec3(1e-30f, 0, 0).Normalised(), Vec3());
}

TEST(Matrix44, TurnsClockwiseAndAppliesTheLeftFactorFirst)
{
    Matrix44 turn;
    turn.SetRotationZAxis(kPi / 2);
    Matrix44 move;
    move.SetTransform(10, 0, 0);

    // Turned first, (1,0,0) becomes (0,-1,0) and then moves to (10,-1,0). Moved first, it is
    // (11,0,0) and turns to (0,-11,0). Multiply3 leaves the move out.
    ExpectNear((turn * move).MultiplyTransform3({1, 0, 0}), {10, -1, 0});
    ExpectNear((move * turn).MultiplyTransform3({1, 0, 0}), {0, -11, 0});
    ExpectNear((move * turn).Multiply3({1, 0, 0}), {0, -1, 0});
}

TEST(Maths, HoldsAtTheEdges)
{
    EXPECT_EQ(Maths_Clamp(5, 9, 3), 3);
    // 10 * (1 - cos(45 degrees)) / 2 = 1.4645.
    EXPECT_NEAR(Maths_InterpolateSine(0.25f, 0, 10), 1.4645f, 1e-4f);
    EXPECT_EQ(Maths_ToInt(-2.9f), -2);
    EXPECT_EQ(Maths_ToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Maths_ToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Maths_ToInt(std::nanf("")), 0);
}

TEST(Random, AllObjectsShareOneKnownSequence)
{
    Random first;
    first.SetSeed(1);
    EXPECT_EQ(first.GetInt(0, 32768), 16838);
    Random second;
    // The second object is not seeded, yet goes on with the next number, 5758. The upper bound is
    // left out, so the span is 1000 and the result 768.
    EXPECT_EQ(second.GetInt(10, 1010), 10 + 5758 % 1000);
    EXPECT_FLOAT_EQ(first.GetFloat(0, 2), 2 * 10113 / 32767.0f);
    EXPECT_FALSE(first.GetBool()); // 17515
    EXPECT_EQ(first.GetInt(4, 4), 4);
}

TEST(Crc32, GivesTheStandardCheckValue)
{
    const std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(Crc32_Calculate(digits), 0xCBF43926);
    EXPECT_EQ(Crc32_Calculate({}), 0u);
}

TEST(Fader, MovesOneUpdateLateAndStopsAtItsTarget)
{
    Time now(1000);
    Fader fader(std::make_unique<HandTimer>(now));
    const auto levelAfterStep = [&] {
        now += Time(250);
        fader.Update();
        return fader.GetLevel();
    };

    fader.FadeUp();
    // Each step is worth 10, but the first update after a change of direction moves nothing. The
    // last step from -6 would reach 4 and is held at 0.
    for (const float expected : {-16.0f, -6.0f, 0.0f, 0.0f})
        EXPECT_NEAR(levelAfterStep(), expected, 1e-4f);
    fader.FadeDown();
    for (const float expected : {0.0f, -10.0f, -16.0f})
        EXPECT_NEAR(levelAfterStep(), expected, 1e-4f);
}

TEST(Bytes, KeepTheirOrderAndAShortReadFails)
{
    ByteWriter writer(std::endian::big);
    writer.Write<std::int16_t>(-2);
    writer.WriteFloat(1.0f);
    EXPECT_THAT(writer.GetBytes(), testing::ElementsAre(0xFF, 0xFE, 0x3F, 0x80, 0, 0));

    ByteReader reader(writer.GetBytes(), std::endian::little);
    // The bytes FF FE 3F 80 are read lowest first. Two bytes remain, too few for the next read,
    // which gives 0 and sets the failure.
    EXPECT_EQ(reader.Read<std::uint32_t>(), 0x803FFEFF);
    EXPECT_FALSE(reader.HasFailed());
    EXPECT_EQ(reader.Read<std::uint32_t>(), 0u);
    EXPECT_TRUE(reader.HasFailed());
}
} // namespace

/*
 * Checks that FArray reports its fill, closes gaps and releases removed items, and that Array
 * grows by doubling and gives its buffer up late.
 */
#include "Engine/Core/Array.h"
#include "Engine/Core/FArray.h"

#include <gmock/gmock.h>

#include <memory>

namespace
{
TEST(FArray, RefusesWhenFullAndKeepsOrderOnRemoval)
{
    FArray<int, 3> list;
    // Append returns the count after adding: 7, 8 and 9 give 1, 2 and 3.
    for (const int value : {7, 8, 9})
        EXPECT_EQ(list.Append(value), value - 6);
    EXPECT_EQ(list.Append(10), list.kNone);

    list.Remove(0);
    EXPECT_THAT(std::span(list), testing::ElementsAre(8, 9));
    list.Remove(1);
    EXPECT_EQ(list.Find(8), 0);
    EXPECT_EQ(list.Find(9), list.kNone);
}

TEST(FArray, LetsGoOfWhatItRemoves)
{
    const auto shared = std::make_shared<int>();
    FArray<std::shared_ptr<int>, 2> list;
    list.Append(shared);
    list.Remove(0);
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(Array, DoublesAndKeepsItsBufferUntilEmptiedTwice)
{
    Array<int> list;
    for (const int capacity : {2, 2, 4, 4, 8})
    {
        list.Append(capacity);
        EXPECT_EQ(list.GetCapacity(), capacity);
    }
    list.SetSize(0);
    EXPECT_EQ(list.GetCapacity(), 8);
    // The first SetSize(0) keeps room for 8; the second, on an already empty list, frees it.
    list.SetSize(0);
    EXPECT_EQ(list.GetCapacity(), 0);
}
} // namespace

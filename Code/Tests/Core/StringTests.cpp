/*
 * Pins down how String counts, borrows and copies its characters, and what the wide formatter
 * writes for right and for mismatched formats.
 */
#include "Engine/Core/Format.h"
#include "Engine/Core/String.h"

#include <gtest/gtest.h>

namespace
{
TEST(String, CountsItsTerminator)
{
    EXPECT_EQ(String().GetNumCharacters(), -1);

    String sum = String("ab") + "cd";
    EXPECT_TRUE(sum == "abcd");
    // Four characters and the terminator make 5, so SetLength(2) below leaves one character.
    EXPECT_EQ(sum.GetLength(), 5);
    EXPECT_FALSE(sum == String("abc"));

    sum.SetLength(2);
    EXPECT_STREQ(sum.GetBufferPtr(), "a");
    sum.DeleteString();
    EXPECT_EQ(sum.GetLength(), -1);
    sum.SetString("again");
    EXPECT_STREQ(sum.GetBufferPtr(), "again");
}

TEST(String, NeverWritesToWhatItBorrows)
{
    const char borrowed[] = "abc";
    String text(borrowed, String::kMeasure, false);
    EXPECT_EQ(text.GetBufferPtr(), borrowed);
    EXPECT_NE(String(text).GetBufferPtr(), borrowed);

    text.SetString("xyz", String::kMeasure, true);
    EXPECT_STREQ(text.GetBufferPtr(), "xyz");
    EXPECT_STREQ(borrowed, "abc");
}

TEST(String, MayBeSetFromItself)
{
    String text("abcdef");
    text.SetString(text);
    // The source lies inside the string's own buffer, so it must be read before that buffer is
    // released or overwritten: "abcdef" becomes "bcdef", then "cdef".
    text.SetString(text.GetBufferPtr() + 1, String::kMeasure, true);
    text.SetString(text.GetBufferPtr() + 1, String::kMeasure, false);
    EXPECT_STREQ(text.GetBufferPtr(), "cdef");
}

TEST(Format, KnowsTheGamesConversions)
{
    EXPECT_STREQ(FormatText(L"%d:%02d:%02d", 1, 2, 34u).GetBufferPtr(), L"1:02:34");
    EXPECT_STREQ(FormatText(L"%ls %c%03d%%", WString(L"Up"), L'x', -5).GetBufferPtr(), L"Up x-05%");
    EXPECT_STREQ(FormatText(L"[%3d|%-3d]", 1, 2).GetBufferPtr(), L"[  1|2  ]");
}

TEST(Format, SurvivesAWrongFormat)
{
    // The arguments are always 7 and then "x". A conversion that meets the wrong type, or no
    // argument, writes nothing, and %n uses up the 7 without writing. The huge width is cut to the
    // 7 characters that fit before the terminator.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%ls%d.", L"."}, {L"%d%ls%d%ls.", L"7x."}, {L"none", L"none"},
        {L"%n%ls", L"x"},  {L"%d %", L"7 "},         {L"%99999999999d", L"       "},
    };
    for (const auto& [format, expected] : cases)
    {
        wchar_t buffer[8];
        EXPECT_EQ(swprintf(buffer, format, 7, L"x"), std::wstring_view(expected).size());
        EXPECT_STREQ(buffer, expected);
    }
}
} // namespace

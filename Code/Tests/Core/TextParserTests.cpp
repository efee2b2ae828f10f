/*
 * Reads tokens of many kinds from narrow and wide text, then feeds the parser numbers out of range
 * and data that breaks off. Reads that find nothing usable must give zero or an empty string.
 */
#include "Engine/Text/TextParser.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{
using namespace std::string_view_literals;

TEST(TextParser, ReadsEachKindOfToken)
{
    // The bar separates tokens and the vertical tab does not. Letters stuck to a number or to a
    // closing quote are dropped with it, so "+7px" is 7. Without its 0x, "1F" is read only as far
    // as the 1.
    TextParser parser("  # note\n\t42|+7px abc#def\r\n\"A B|#C\"tail x\vy ( 1.5 2 -3 ) two words\t\"0x1f\" \"1F\"");
    EXPECT_EQ(parser.PeekInt(), 42);
    EXPECT_EQ(parser.ReadInt(), 42);
    EXPECT_EQ(parser.ReadInt(), 7);
    EXPECT_EQ(parser.ReadString().GetView(), "abc");
    EXPECT_EQ(parser.ReadQuotedString().GetView(), "A B|#C");
    EXPECT_EQ(parser.ReadString().GetView(), "x\vy");
    EXPECT_EQ(parser.ReadVector(), Vec3(1.5f, 2, -3));
    EXPECT_EQ(parser.ReadPhrase().GetView(), "two words");
    EXPECT_EQ(parser.ReadHex(), 31u);
    EXPECT_EQ(parser.ReadHex(), 1u);
    EXPECT_TRUE(parser.AtEnd());
}

TEST(TextParser, ReadsWideText)
{
    // Each character is two bytes, high byte first. The sv suffix keeps the length, as a plain
    // pointer would end at the first zero.
    TextParser parser("\0#\0x\0\n\0 \0\xFD\1\1\0|\0a\0 \0b\0\t"sv);
    EXPECT_STREQ(parser.ReadWString().GetBufferPtr(), L"\u00FD\u0101");
    EXPECT_STREQ(parser.ReadWPhrase().GetBufferPtr(), L"a b");
}

TEST(TextParser, TamesWildNumbers)
{
    TextParser parser("99999999999 -99999999999 word nan inf 1e39 1e999");
    EXPECT_EQ(parser.ReadInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(parser.ReadInt(), std::numeric_limits<int>::min());
    while (!parser.AtEnd())
        EXPECT_EQ(parser.ReadFloat(), 0.0f);
}

TEST(TextParser, StopsAtTheEndOfItsData)
{
    for (const std::string_view text : {"", "\"", "\"open", "# comment", "( 1", "12"})
    {
        // The vector holds no terminator, so only its size can stop the parser.
        const std::vector<std::uint8_t> unterminated(text.begin(), text.end());
        TextParser parser(unterminated);
        parser.ReadQuotedString();
        EXPECT_EQ(parser.ReadVector(), Vec3());
        EXPECT_STREQ(parser.ReadString().GetBufferPtr(), "");
        EXPECT_STREQ(parser.ReadWPhrase().GetBufferPtr(), L"");
        EXPECT_TRUE(parser.AtEnd());
    }
}
} // namespace

/// Reads tokens from a whole file in memory. White space and '|' part them, and '#' starts a comment.
#pragma once

#include "Engine/Text/Parser.h"

#include <string_view>

class TextParser final : public Parser
{
public:
    /// The data is borrowed.
    explicit TextParser(std::span<const std::uint8_t> data);
    explicit TextParser(std::string_view text) : m_rest(text) {}

    bool AtEnd() override;

    char ReadChar() override;
    int ReadInt() override;
    unsigned ReadUInt() override;
    float ReadFloat() override;
    double ReadDouble() override;
    String ReadString() override;
    WString ReadWString() override;
    String ReadQuotedString() override;
    String ReadPhrase() override;
    WString ReadWPhrase() override;
    Vec3 ReadVector() override;
    unsigned ReadHex() override;
    void ReadBlindData(std::span<std::uint8_t> out) override;

    char PeekChar() override;
    int PeekInt() override;
    float PeekFloat() override;
    double PeekDouble() override;
    String PeekString() override;
    String PeekQuotedString() override;
    Vec3 PeekVector() override;

private:
    void Skip(std::size_t count);
    void NextLine();
    void AdvanceToken();
    void NextToken();
    std::string_view PeekToken();
    std::string_view PeekQuoted();

    /// Moves past the token that a Peek has just looked at, and hands its value on.
    template <typename T>
    T Consume(T value)
    {
        NextToken();
        return value;
    }

    wchar_t PeekWChar() const;
    void AdvanceWToken();
    WString ReadWide(bool withSpaces);

    /// What lies between the cursor and the end of the data.
    std::string_view m_rest;
};

/// The interface through which the game reads the tokens of its text data files.
#pragma once

#include "Engine/Core/String.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Core/WString.h"

#include <cstdint>
#include <span>

/// No read fails: where a value is missing it is 0 or empty. A Read moves past its token; a Peek stays on it.
class Parser
{
public:
    virtual ~Parser() = default;

    /// True when no token is left.
    virtual bool AtEnd() = 0;

    virtual char ReadChar() = 0;
    /// A number beyond the type's range gives the nearest that it has.
    virtual int ReadInt() = 0;
    virtual unsigned ReadUInt() = 0;
    /// Always finite: a number that is not, or is beyond the type's range, gives 0.
    virtual float ReadFloat() = 0;
    virtual double ReadDouble() = 0;
    virtual String ReadString() = 0;
    virtual WString ReadWString() = 0;
    virtual String ReadQuotedString() = 0;
    /// Words up to the first separator that is not a space.
    virtual String ReadPhrase() = 0;
    virtual WString ReadWPhrase() = 0;
    /// Three numbers between any two tokens.
    virtual Vec3 ReadVector() = 0;
    /// A quoted number in lower-case hexadecimal.
    virtual unsigned ReadHex() = 0;
    /// The first character of one token for each byte.
    virtual void ReadBlindData(std::span<std::uint8_t> out) = 0;

    virtual char PeekChar() = 0;
    virtual int PeekInt() = 0;
    virtual float PeekFloat() = 0;
    virtual double PeekDouble() = 0;
    virtual String PeekString() = 0;
    /// Leaves the cursor on the last character inside the quotes.
    virtual String PeekQuotedString() = 0;
    /// The next token's number, three times.
    virtual Vec3 PeekVector() = 0;
};

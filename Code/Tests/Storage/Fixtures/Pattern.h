/// Contents for test files, in which a byte that is lost or out of place shows.
#pragma once

#include "Tools/Common/Bytes.h"

inline Bytes Pattern(int size)
{
    constexpr int kPrime = 251;
    Bytes bytes(size);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(1 + i % kPrime);
    return bytes;
}

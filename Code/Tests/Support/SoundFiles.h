/// Sound files for a test's disc.
#pragma once

#include "Console/AX.h"
#include "Engine/Core/ByteWriter.h"

#include <cstdint>
#include <vector>

/// A sound file that holds one level, a multiple of 1024, for so many samples.
inline std::vector<std::uint8_t> MakeSound(int level, int samples, int rate = AX_SAMPLE_RATE)
{
    constexpr std::uint8_t kTimes1024 = 0x0A;
    const int last = samples - 1;
    ByteWriter writer(std::endian::big);
    writer.WriteZeros(8);
    writer.Write<std::uint32_t>(rate);
    writer.WriteZeros(4);
    writer.Write<std::uint32_t>(2);
    writer.Write<std::uint32_t>(last / 14 * 16 + last % 14 + 2);
    writer.Write<std::uint32_t>(2);
    writer.WriteZeros(96 - writer.GetSize());
    for (int frame = 0; frame <= last / 14; ++frame)
    {
        writer.Write<std::uint8_t>(kTimes1024);
        writer.WriteBytes(std::vector<std::uint8_t>(7, level / 1024 * 0x11));
    }
    return writer.TakeBytes();
}

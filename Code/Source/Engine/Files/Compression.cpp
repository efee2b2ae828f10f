/*
 * Stored data is copied and zlib data inflated; any other type gives nothing.
 */
#include "Engine/Files/Compression.h"

#include <algorithm>
#include <zlib.h>

std::optional<std::size_t> Compression::Decompress(EType type, std::span<std::uint8_t> out,
                                                   std::span<const std::uint8_t> in)
{
    if (type == TYPE_NONE && in.size() <= out.size())
    {
        std::ranges::copy(in, out.begin());
        return in.size();
    }

    // uncompress takes the room in the output from this and writes back the number of bytes
    // produced.
    uLongf length = out.size();
    if (type == TYPE_ZLIB && uncompress(out.data(), &length, in.data(), in.size()) == Z_OK)
        return length;
    return std::nullopt;
}

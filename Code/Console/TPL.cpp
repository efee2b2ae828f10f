/*
 * Turns a palette file in memory into a list of pictures that are views into it, with no pixel
 * copied. TPLBind checks each size against the file before it takes a span, and one bad record
 * discards the whole palette.
 */
#include "Console/TPL.h"

#include <algorithm>
#include <string_view>

namespace
{
constexpr std::string_view kSignature = "TPAL";
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kRecordSize = 8;
constexpr std::size_t kBytesPerPixel = 2;

std::size_t BigEndian(std::span<const std::uint8_t> bytes)
{
    std::size_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}
} // namespace

TPLPalette TPLBind(std::span<const std::uint8_t> file)
{
    if (file.size() < kHeaderSize || !std::ranges::equal(file.first(kSignature.size()), kSignature))
        return {};
    const std::size_t count = BigEndian(file.subspan(kSignature.size(), 4));
    // Divides instead of multiplying, so that a huge count cannot overflow. A file of 24 bytes has
    // room for (24 - 8) / 8 = 2 records.
    if (count > (file.size() - kHeaderSize) / kRecordSize)
        return {};

    TPLPalette palette;
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto record = file.subspan(kHeaderSize + i * kRecordSize, kRecordSize);
        const std::size_t width = BigEndian(record.first(2));
        const std::size_t height = BigEndian(record.subspan(2, 2));
        const std::size_t offset = BigEndian(record.last(4));
        const std::size_t size = width * height * kBytesPerPixel;
        // The offset is tested first, since the subtraction would wrap around for one beyond the
        // end.
        if (offset > file.size() || size > file.size() - offset)
            return {};
        palette.images.push_back({static_cast<int>(width), static_cast<int>(height), file.subspan(offset, size)});
    }
    return palette;
}

const TPLImage* TPLGet(const TPLPalette& palette, int index)
{
    return index >= 0 && index < std::ssize(palette.images) ? &palette.images[index] : nullptr;
}

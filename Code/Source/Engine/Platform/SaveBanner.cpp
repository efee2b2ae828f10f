/*
 * Assembles the banner file in memory: the header, then one picture, then the icons. Each part has
 * a fixed size, so the result is kFileSize bytes long, the figure that SaveDevice_WII uses to ask
 * for room.
 */
#include "Engine/Platform/SaveBanner.h"

#include "Console/NAND.h"
#include "Console/TPL.h"
#include "Engine/Core/ByteWriter.h"
#include "Engine/Files/FileSystem.h"

namespace
{
constexpr std::uint32_t kFlags = 0x10;
constexpr int kIconSpeed = 2;

static_assert(sizeof(NANDBannerHeader::bytes) == SaveBanner::kHeaderSize);

void AppendPictures(ByteWriter& writer, std::string_view path, int count, std::size_t size)
{
    const File::Buffer file = FileSystem::ReadWholeFile(path).value_or(File::Buffer());
    const TPLPalette palette = TPLBind(file);
    for (int index = 0; index < count; ++index)
    {
        const TPLImage* image = TPLGet(palette, index);
        // A picture of another size is refused as well, since it would shift all that follows.
        if (image && image->pixels.size() == size)
        {
            writer.WriteBytes(image->pixels);
            continue;
        }
        FileSystem::ReportBadFile(path, "lacks a picture of the save banner");
        // Zeros of the full size keep the later icons at their offsets.
        writer.WriteZeros(size);
    }
}
} // namespace

std::vector<std::uint8_t> SaveBanner::Build(std::wstring_view title, std::wstring_view subtitle)
{
    NANDBannerHeader header;
    NANDInitBanner(header, kFlags, title, subtitle);
    for (int icon = 0; icon < gIconCount; ++icon)
        NANDSetIconSpeed(header, icon, kIconSpeed);

    // Big-endian is the console's byte order.
    ByteWriter writer(std::endian::big);
    writer.WriteBytes(header.bytes);
    AppendPictures(writer, "data/banner/banner.tpl", 1, kPictureSize);
    AppendPictures(writer, "data/banner/icon.tpl", gIconCount, kIconSize);
    return writer.TakeBytes();
}

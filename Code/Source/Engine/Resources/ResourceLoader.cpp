/*
 * Reads a whole image file and decodes it by its extension. The match is case-sensitive, so a name
 * in .tga is refused. An unknown extension and a failed decode are both reported and give null,
 * while a file that cannot be read returns null before that report.
 */
#include "Engine/Resources/ResourceLoader.h"

#include "Engine/Files/FileSystem.h"
#include "GFX/BMPImg.h"
#include "GFX/TGAImg.h"

namespace
{
template <typename Reader>
std::unique_ptr<GFX::Img> Decode(std::span<const std::uint8_t> file)
{
    auto image = std::make_unique<Reader>();
    return image->Load(file) == GFX::IMGRESULT_OK ? std::move(image) : nullptr;
}
} // namespace

std::unique_ptr<GFX::Img> ResourceLoader::LoadTexture(const ResInfoTexture& info) const
{
    const std::string_view path = info.GetFilename();
    const auto file = FileSystem::ReadWholeFile(path);
    if (!file)
        return nullptr;

    std::unique_ptr<GFX::Img> image;
    if (path.ends_with(".TGA"))
        image = Decode<GFX::TGAImg>(*file);
    else if (path.ends_with(".BMP"))
        image = Decode<GFX::BMPImg>(*file);

    if (!image)
        FileSystem::ReportBadFile(path, "is not a readable .TGA or .BMP image");
    return image;
}

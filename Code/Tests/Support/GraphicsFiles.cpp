/*
 * Writes TGA, BMP and font files byte by byte from plain structures, whose fields go out as they
 * stand so that a test can state something false. Sizes and offsets that depend on the contents
 * are worked out here. Each writer builds its file in little-endian order.
 */
#include "Tests/Support/GraphicsFiles.h"

#include "Engine/Core/ByteWriter.h"

namespace
{
void WriteBlock(ByteWriter& file, int type, const ByteWriter& content)
{
    file.Write<std::uint8_t>(type);
    // The length counts its own four bytes: the 15 bytes of the info block are stated as 19.
    file.Write<std::uint32_t>(content.GetSize() + 4);
    file.WriteBytes(content.GetBytes());
}
} // namespace

Bytes TgaFile::Write() const
{
    const Bytes id{'i', 'd'};
    ByteWriter file(std::endian::little);
    file.WriteEach<std::uint8_t>({static_cast<int>(id.size()), entryBits != 0, imageType});
    // A map of 768 bytes at 24 bits an entry has 256 entries. Without a map, entryBits is 0 and
    // must not be divided by.
    file.WriteEach<std::uint16_t>({0, entryBits ? static_cast<int>(colourMap.size()) * 8 / entryBits : 0});
    file.Write<std::uint8_t>(entryBits);
    file.WriteEach<std::uint16_t>({0, 0, width, height});
    file.WriteEach<std::uint8_t>({pixelBits, descriptor});
    file.WriteBytes(id);
    file.WriteBytes(colourMap);
    file.WriteBytes(data);
    return file.TakeBytes();
}

TgaFile MakeTga(int width, const std::vector<Colour>& pixels)
{
    // The width must not be 0, and should divide the number of pixels, as a last row that is not
    // full is not counted.
    TgaFile file{.width = width, .height = static_cast<int>(pixels.size()) / width};
    for (const Colour& pixel : pixels)
        file.data.insert(file.data.end(), {pixel.GetBlue(), pixel.GetGreen(), pixel.GetRed(), pixel.GetAlpha()});
    return file;
}

TgaFile MakePlainTga(int width, int height, const Colour& colour)
{
    return MakeTga(width, std::vector(width * height, colour));
}

Bytes BmpFile::Write() const
{
    // The two headers take 14 + 40 bytes, and the table lies between them and the pixels.
    const int dataOffset = 54 + static_cast<int>(table.size());
    ByteWriter file(std::endian::little);
    file.WriteEach<std::uint8_t>({'B', 'M'});
    file.WriteEach<std::uint32_t>({dataOffset + static_cast<int>(data.size()), 0, dataOffset, 40, width, height});
    file.WriteEach<std::uint16_t>({1, pixelBits});
    file.WriteEach<std::uint32_t>({compression, 0, 0, 0, 0, 0});
    file.WriteBytes(table);
    file.WriteBytes(data);
    return file.TakeBytes();
}

Bytes FontFile::Write() const
{
    ByteWriter info(std::endian::little);
    info.WriteZeros(15);

    ByteWriter common(std::endian::little);
    common.WriteEach<std::uint16_t>({12, 9, kPageWidth, kPageHeight, static_cast<int>(pages.size())});
    common.WriteZeros(1);

    ByteWriter names(std::endian::little);
    // The extra byte is the zero that ends each name.
    for (const std::string& page : pages)
        names.WriteBytes(Bytes(page.c_str(), page.c_str() + page.size() + 1));

    ByteWriter records(std::endian::little);
    for (const Char& c : chars)
    {
        records.WriteEach<std::uint16_t>({c.id, c.x, 0, c.width, c.height, c.xOffset, c.yOffset, c.xAdvance});
        records.WriteEach<std::uint8_t>({c.page, 0});
    }

    ByteWriter kerning(std::endian::little);
    // As 16 bits, -2 goes out as 65534, which a signed reader takes for -2.
    kerning.WriteEach<std::uint16_t>({'A', 'V', -2});

    ByteWriter file(std::endian::little);
    file.WriteEach<std::uint8_t>({'B', 'M', 'F', 2});
    int type = 1;
    // The order of this list gives the blocks their types, from 1 to 5.
    for (const ByteWriter* block : {&info, &common, &names, &records, &kerning})
        WriteBlock(file, type++, *block);
    return file.TakeBytes();
}

/*
 * Reads the big-endian header of a sound file into the mixer's structures and refuses what cannot
 * be played. Load parses only to check the file and returns the raw image, so its user calls Parse
 * again for the fields. That result's sample data points into the image, which must stay alive as
 * long as it is used.
 */
#include "Engine/Platform/DspFile.h"

#include "Engine/Core/ByteReader.h"
#include "Engine/Files/FileSystem.h"

namespace
{
constexpr std::size_t kHeaderSize = 96;
constexpr std::size_t kSampleRateOffset = 8;
constexpr std::uint16_t kFormatAdpcm = 0;
constexpr std::uint32_t kMaxSampleRate = 4 * AX_SAMPLE_RATE;

AXAdpcmContext ReadContext(ByteReader& reader)
{
    // The three reads follow the file's order, so they must not be swapped.
    AXAdpcmContext context;
    context.predictorScale = reader.Read<std::uint16_t>();
    context.history1 = reader.Read<std::int16_t>();
    context.history2 = reader.Read<std::int16_t>();
    return context;
}
} // namespace

std::vector<std::uint8_t> DspFile::Load(std::string_view path)
{
    std::optional<File::Buffer> image = FileSystem::ReadWholeFile(path);
    if (image && Parse(*image))
        return std::move(*image);
    FileSystem::ReportBadFile(path, "is not a sound file");
    return {};
}

std::optional<DspFile> DspFile::Parse(std::span<const std::uint8_t> image)
{
    // This check covers all the header reads below.
    if (image.size() < kHeaderSize)
        return std::nullopt;

    DspFile file;
    ByteReader reader(image, std::endian::big);
    // From here the fields are read in file order without another seek: the rate at 8, the loop
    // flag at 12, the format at 14, the addresses from 16 and the coefficients from 28.
    reader.Seek(kSampleRateOffset);
    file.sampleRate = reader.Read<std::uint32_t>();
    file.address.loop = reader.Read<std::uint16_t>() != 0;
    const auto format = reader.Read<std::uint16_t>();
    file.address.loopAddress = reader.Read<std::uint32_t>();
    file.address.endAddress = reader.Read<std::uint32_t>();
    file.address.currentAddress = reader.Read<std::uint32_t>();
    file.address.data = image.subspan(kHeaderSize);
    for (std::int16_t& coefficient : file.adpcm.coefficients)
        coefficient = reader.Read<std::int16_t>();
    reader.Skip(sizeof(std::uint16_t)); // The gain, which ADPCM does not use.
    file.adpcm.context = ReadContext(reader);
    file.loopContext = ReadContext(reader);

    // A rate of 0 is refused, as is one above four times the mixer's own.
    const bool rateIsSound = file.sampleRate > 0 && file.sampleRate <= kMaxSampleRate;
    if (format != kFormatAdpcm || !rateIsSound || !AXIsAddressValid(file.address))
        return std::nullopt;
    return file;
}

/*
 * Parses a sound file with the game's DspFile and steps an AdpcmDecoder through it, collecting one
 * sample a step.
 */
#include "Tests/DiscBuilder/Fixtures/GameDecoding.h"

#include "Console/AdpcmDecoder.h"
#include "Engine/Platform/DspFile.h"

#include <gtest/gtest.h>

std::vector<int> DecodeAsTheGame(std::span<const std::uint8_t> image, std::optional<std::size_t> count)
{
    std::optional<DspFile> file = DspFile::Parse(image);
    if (!file)
    {
        ADD_FAILURE() << "the game cannot parse this sound file";
        return {};
    }
    // With the loop left on, HasEnded might not turn true and the loop below would not stop.
    if (!count)
        file->address.loop = false;
    AdpcmDecoder decoder;
    decoder.SetAddress(file->address);
    decoder.SetAdpcm(file->adpcm);
    decoder.SetLoopContext(file->loopContext);
    std::vector<int> samples;
    for (decoder.Step(); count ? samples.size() < *count : !decoder.HasEnded(); decoder.Step())
        samples.push_back(decoder.GetNewerSample());
    return samples;
}

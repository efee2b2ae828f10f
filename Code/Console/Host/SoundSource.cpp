/*
 * Passes each request for a sound block to the one connected source, and fills the block with
 * silence when none is connected.
 */
#include "Console/Host/SoundSource.h"

#include <algorithm>

namespace Console
{

namespace
{
SoundSource* g_source = nullptr;
}

void SetSoundSource(SoundSource* source)
{
    g_source = source;
}

void MixSoundBlock(SoundBlock block)
{
    if (g_source)
        g_source->MixBlock(block);
    else
        std::ranges::fill(block, StereoSample{});
}

void SkipSoundBlock()
{
    if (g_source)
        g_source->SkipBlock();
}

} // namespace Console

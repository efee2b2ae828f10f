/// A sound source that counts what it is asked for. Each mixed block holds its own number, from 1.
#pragma once

#include "Console/Host/SoundSource.h"

#include <algorithm>

struct CountingSource final : Console::SoundSource
{
    CountingSource() { Console::SetSoundSource(this); }
    ~CountingSource() { Console::SetSoundSource(nullptr); }

    void MixBlock(Console::SoundBlock block) override
    {
        std::ranges::fill(block, Console::StereoSample{.left = static_cast<std::int16_t>(++mixed)});
    }
    void SkipBlock() override { ++skipped; }

    int mixed = 0;
    int skipped = 0;
};

/// How a sample is to be played.
#pragma once

struct SampleSetting
{
    bool loop = false;

    void Reset() { *this = {}; }
};

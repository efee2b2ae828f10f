/// The audio interface, which carries the voice mixer's output to the host: 16-bit stereo at 32 kHz.
#pragma once

#include <cstdint>
#include <span>

constexpr int AI_CHANNELS = 2;

/// Whatever makes the sound. A sample frame is a left and a right sample.
struct AISource
{
    void (*render)(std::span<std::int16_t> out) = nullptr;
    void (*skip)(int sampleFrames) = nullptr;
};

/// Both leave the interface without a source, and so silent.
void AIInit();
void AIReset();

void AISetSource(const AISource& source);

/// The console's clock calls one of these as time passes, with any number of sample frames; the mixer's callbacks run
/// inside them. Skipping has the same effect on every voice as rendering, at almost no cost.
void AIRender(std::span<std::int16_t> out);
void AISkip(int sampleFrames);

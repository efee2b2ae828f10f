/// The notes that one instrument of the soundfont plays.
#pragma once

#include <vector>

namespace Disc
{
/// Times are in seconds. Keys and velocities are MIDI's: key 60 is middle C.
struct Note
{
    double start = 0.0;
    double end = 0.0;
    int key = 0;
    int velocity = 0;
};

struct Track
{
    /// General MIDI's number, counted from 0, of an instrument or of a drum kit.
    int program = 0;
    bool drums = false;
    std::vector<Note> notes;
};
} // namespace Disc

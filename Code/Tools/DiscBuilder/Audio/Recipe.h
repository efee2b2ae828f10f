/// How to make a sound effect, as written in Assets/Sound, whose README explains each setting.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"

#include <vector>

namespace Disc
{
enum class Source
{
    Sine,
    Triangle,
    Square,
    Saw,
    Metal,
    Noise,
    Instrument,
    Drums
};

/// One strand of an effect: a stroke, perhaps repeated. Times are in seconds, levels in decibels.
struct Layer
{
    Location where;
    Source source = Source::Sine;
    double start = 0.0;
    double length = 0.0;
    double level = 0.0;

    int strokes = 1;
    double interval = 0.0;
    /// In semitones, from each stroke to the next.
    double rise = 0.0;

    // The synthesiser's sources. A stroke glides evenly through its pitches, which are MIDI keys and fractions of them.
    std::vector<double> pitches;
    double attack = 0.0;
    double release = 0.0;
    double decay = 0.0;
    double vibratoHertz = 0.0;
    double vibratoDepth = 0.0;
    double q = 0.0;
    double cutoffHertz = 0.0;

    // The soundfont's. A stroke is a chord, and an empty one is a rest.
    int program = 0;
    std::vector<std::vector<int>> chords;
};

struct Recipe
{
    Location where;
    /// The numbers by which the game plays it.
    std::vector<int> samples;
    double loudness = 0.0;
    double room = 0.0;
    std::vector<Layer> layers;
    /// All its lines, to tell when it has changed.
    std::string text;
};

/// Every sample number gets exactly one recipe.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& path);
} // namespace Disc

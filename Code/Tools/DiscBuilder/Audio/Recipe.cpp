/*
 * Turns the text of the sound effects into a checked list of recipes. A line that begins with
 * `sound` opens a recipe, and each line after it adds a layer to the latest one, so the order of
 * lines matters. The first word of a layer picks its source, which decides whether synthesiser or
 * soundfont settings are read. Faults are thrown as a BuildError, and the sample numbers are
 * checked against the game's once the whole file is read.
 */
#include "Tools/DiscBuilder/Audio/Recipe.h"

#include "Game/Sounds.h"
#include "Tools/DiscBuilder/Audio/LineSettings.h"
#include "Tools/DiscBuilder/Audio/Pitch.h"
#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Build/Words.h"

#include <set>

namespace Disc
{
namespace
{
constexpr double kMaxSeconds = 10.0;
constexpr int kMaxKey = 127;

const std::map<std::string, Source, std::less<>> kSources = {
    {"sine", Source::Sine},   {"triangle", Source::Triangle}, {"square", Source::Square},   {"saw", Source::Saw},
    {"metal", Source::Metal}, {"noise", Source::Noise},       {"play", Source::Instrument}, {"drums", Source::Drums}};

/// "C4" is middle C; "F#5" and "Bb2" are what they seem.
int ParseNote(std::string_view name, const Location& where)
{
    // The place of a letter is its distance in semitones from C, with spaces for the black keys: E
    // is 4 and F is 5.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t step = name.empty() ? std::string_view::npos : kScale.find(name.front());
    if (step == std::string_view::npos || name.size() < 2)
        throw BuildError(where, Quote(name) + " is not a note");
    // A lower-case b is a flat, so Bb2 is (2 + 1) * 12 + 11 - 1 = 46.
    const int accidental = int{name[1] == '#'} - int{name[1] == 'b'};
    // Held as a double, so that a huge octave meets the range check below instead of overflowing
    // an int. Octaves start at -1: C-1 is key 0 and G9 is key 127.
    const double octave = ParseInteger(name.substr(accidental == 0 ? 1 : 2), where);
    const double key = (octave + 1) * kOctave + static_cast<int>(step) + accidental;
    if (key < 0 || key > kMaxKey)
        throw BuildError(where, Quote(name) + " is out of range");
    return static_cast<int>(key);
}

/// A note, or a frequency in hertz.
double ParsePitch(const std::string& text, const Location& where)
{
    // Zero and negative numbers fall through to ParseNote, which refuses them, so ToPitch never
    // takes their logarithm.
    const double hertz = ToNumber(text).value_or(0.0);
    return hertz > 0.0 ? ToPitch(hertz) : ParseNote(text, where);
}

void ReadSynthesiserSettings(Layer& layer, LineSettings& settings)
{
    for (const std::string& pitch : Split(settings.TakeText("pitch"), '>'))
        layer.pitches.push_back(ParsePitch(pitch, layer.where));
    layer.strokes = static_cast<int>(settings.TakeNumber("times", 1, 100, 1));
    layer.rise = settings.TakeNumber("rise", -24, 24, 0);
    layer.attack = settings.TakeNumber("attack", 0.0005, kMaxSeconds, 0.002);
    layer.release = settings.TakeNumber("release", 0.0005, kMaxSeconds, layer.length / 4);
    layer.decay = settings.TakeNumber("decay", -60, 120, 24);
    layer.vibratoHertz = settings.TakeNumber("wobble", 0, 200, 0);
    layer.vibratoDepth = settings.TakeNumber("depth", 0, 24, 1);
    layer.q = settings.TakeNumber("q", 0.3, 100, 2);
    layer.cutoffHertz = settings.TakeNumber("cutoff", 50, 15000, 9000);
}

void ReadSoundFontSettings(Layer& layer, LineSettings& settings)
{
    layer.program = static_cast<int>(settings.TakeNumber("program", 0, kMaxKey));
    for (const std::string& word : SplitWords(settings.TakeText("notes")))
    {
        // Added before its notes are read, so that a rest keeps its place in time: `C4+E4 . G4`
        // gives three strokes, {60, 64}, {} and {67}.
        std::vector<int>& chord = layer.chords.emplace_back();
        for (const std::string& name : Split(word == "." ? "" : word, '+'))
            chord.push_back(ParseNote(name, layer.where));
    }
    // PlayLayer looks up a chord for each stroke, so the two counts must agree.
    layer.strokes = static_cast<int>(layer.chords.size());
}

Layer ReadLayer(std::span<const std::string> words, const Location& where)
{
    const auto source = kSources.find(words.front());
    if (source == kSources.end())
        throw BuildError(where, Quote(words.front()) + " is not a kind of layer");

    Layer layer;
    layer.where = where;
    layer.source = source->second;
    LineSettings settings(words.subspan(1), where);
    layer.start = settings.TakeNumber("at", 0, kMaxSeconds, 0);
    // Taken before the settings that default to it: with a length of 0.4, strokes start 0.4 apart
    // and a synthesised one has a release of 0.1.
    layer.length = settings.TakeNumber("length", 0.005, kMaxSeconds);
    layer.level = settings.TakeNumber("level", -60, 20, 0);
    layer.interval = settings.TakeNumber("every", 0.005, kMaxSeconds, layer.length);
    if (layer.source == Source::Instrument || layer.source == Source::Drums)
        ReadSoundFontSettings(layer, settings);
    else
        ReadSynthesiserSettings(layer, settings);
    // Must follow every Take, since a setting that is not yet taken counts as a leftover.
    settings.RefuseLeftovers();
    // TraceHertz needs at least one pitch, and MixLayers tells the two kinds of layer apart by
    // whether there are chords.
    if (layer.pitches.empty() && layer.chords.empty())
        throw BuildError(where, "this layer has nothing to play");
    return layer;
}

/// `sound <numbers> <settings>`
Recipe ReadHeading(std::span<const std::string> words, const Location& where)
{
    Recipe recipe;
    recipe.where = where;
    // Skips the word `sound` and takes numbers up to the first word that is not one: `sound 3 4
    // loudness -20` gives samples 3 and 4.
    for (words = words.subspan(1); !words.empty() && ToNumber(words.front()); words = words.subspan(1))
        recipe.samples.push_back(ParseInteger(words.front(), where));
    LineSettings settings(words, where);
    recipe.loudness = settings.TakeNumber("loudness", -60, -10);
    recipe.room = settings.TakeNumber("room", 0, 2, 0);
    settings.RefuseLeftovers();
    if (recipe.samples.empty())
        throw BuildError(where, "a sound needs a number");
    return recipe;
}

void CheckNumbers(const std::vector<Recipe>& recipes, const std::filesystem::path& path)
{
    std::set<int> unclaimed;
    for (int sample = 0; sample < kNumSounds; ++sample)
        unclaimed.insert(sample);
    for (const Recipe& recipe : recipes)
    {
        for (const int sample : recipe.samples)
        {
            // A number is struck off when it is first claimed, so erase finds nothing for a second
            // claim or for a number that was never in the set.
            if (unclaimed.erase(sample) == 0)
                throw BuildError(recipe.where, "sound " + std::to_string(sample) + " is taken, or out of range");
        }
    }
    if (!unclaimed.empty())
        throw BuildError({path}, "sound " + std::to_string(*unclaimed.begin()) + " has no recipe");
}
} // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& path)
{
    std::vector<Recipe> recipes;
    for (const SourceLine& line : ReadLines(path))
    {
        const std::vector<std::string> words = SplitWords(line.text);
        if (!words.empty() && words.front() == "sound")
            recipes.push_back(ReadHeading(words, line.where));
        else if (!words.empty() && !recipes.empty())
            recipes.back().layers.push_back(ReadLayer(words, line.where));
        else
            throw BuildError(line.where, "expected 'sound'");
        recipes.back().text += line.text + '\n';
    }
    CheckNumbers(recipes, path);
    return recipes;
}
} // namespace Disc

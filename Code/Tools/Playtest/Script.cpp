/*
 * Runs a playtest script line by line against a Playtest. RunScript reads the lines, RunLine looks
 * up the first word in a table of handlers, and the handler parses the remaining words from the
 * same stream before it acts on the game. A handler returns null on success or a fixed text on
 * failure, which RunScript turns into a ScriptFailure with the line and its number. The game's
 * exit ends the script without counting as a failure.
 */
#include "Tools/Playtest/Script.h"

#include "Console/WPAD.h"
#include "Tools/Playtest/Playtest.h"
#include "Tools/Playtest/StateNames.h"

#include <png.h>

#include <map>
#include <sstream>

const char* const kScriptCommands =
    "    frames N               let N frames pass\n"
    "    point X Y              move the pointer, on a screen of 800 x 600 with y up\n"
    "    hold B / release B     B is A, B, MINUS, PLUS, ONE, TWO, UP, DOWN, LEFT, RIGHT or HOME\n"
    "    click X Y              point, let the pointer settle, hold A and release it\n"
    "    until GAMESTATE_X N    run until that state is current; fail after N frames\n"
    "    shot FILE.png          save the frame\n"
    "    power / reset          press the console's button\n";

namespace
{
/// Null when the command was carried out.
using Problem = const char*;

constexpr Problem kBadArguments = "the arguments are wrong";

/// Reads all the rest of a line.
template <typename... Values>
bool ReadArguments(std::istream& words, Values&... values)
{
    std::string extra;
    // The fold reads left to right and stops at the first value that fails; a leftover word fails
    // too. For an int, "2.5" gives 2 and leaves ".5", so it is refused. With no values the fold is
    // true, and only the check for leftovers counts.
    return (... && static_cast<bool>(words >> values)) && !(words >> extra);
}

Problem Frames(std::istream& words, Playtest& game)
{
    int count = 0;
    if (!ReadArguments(words, count) || count < 0)
        return kBadArguments;
    game.Frames(count);
    return nullptr;
}

// The action is a template argument, so each instance has the plain signature that the command
// table stores.
template <void (Playtest::*Action)(int, int)>
Problem AtPosition(std::istream& words, Playtest& game)
{
    int x = 0;
    int y = 0;
    if (!ReadArguments(words, x, y))
        return kBadArguments;
    (game.*Action)(x, y);
    return nullptr;
}

template <void (Playtest::*Action)(std::uint32_t)>
Problem WithButton(std::istream& words, Playtest& game)
{
    static const std::map<std::string, std::uint32_t> kButtons = {
        {"A", WPAD_A},       {"B", WPAD_B},         {"MINUS", WPAD_MINUS}, {"PLUS", WPAD_PLUS},
        {"ONE", WPAD_ONE},   {"TWO", WPAD_TWO},     {"UP", WPAD_UP},       {"DOWN", WPAD_DOWN},
        {"LEFT", WPAD_LEFT}, {"RIGHT", WPAD_RIGHT}, {"HOME", WPAD_HOME}};

    std::string name;
    // Names match in upper case only. The lookup comes before at(), which would throw on an
    // unknown name.
    if (!ReadArguments(words, name) || !kButtons.contains(name))
        return kBadArguments;
    (game.*Action)(kButtons.at(name));
    return nullptr;
}

template <void (Console::HeadlessHost::*Press)()>
Problem CaseButton(std::istream& words, Playtest& game)
{
    if (!ReadArguments(words))
        return kBadArguments;
    (game.GetHost().*Press)();
    return nullptr;
}

Problem Until(std::istream& words, Playtest& game)
{
    std::string name;
    int maxFrames = 0;
    if (!ReadArguments(words, name, maxFrames))
        return kBadArguments;
    const std::optional<EGameState> state = FindState(name);
    if (!state)
        return "there is no such state";
    // A game that ends while waiting is no failure here; RunScript then stops before the next
    // line.
    return game.Until(*state, maxFrames) || game.GetExitReason() ? nullptr : "the state was not reached";
}

bool WritePng(const Console::Image& image, const std::string& path)
{
    std::vector<std::uint8_t> rgb;
    // Alpha is dropped, leaving three bytes a pixel to match PNG_FORMAT_RGB below.
    for (const Console::Rgba& pixel : image.pixels)
        rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGB;
    // The first 0 keeps the samples as they are; the second, the row stride, tells libpng that
    // rows are packed without padding.
    return png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

Problem Shot(std::istream& words, Playtest& game)
{
    std::string path;
    if (!ReadArguments(words, path))
        return kBadArguments;
    // Capturing lets a frame pass, so a shot moves the game on, and the game may end during it.
    const Console::Image* image = game.Capture();
    if (!image)
        return game.GetExitReason() ? nullptr : "the game shows no frame";
    return WritePng(*image, path) ? nullptr : "the file could not be written";
}

Problem RunLine(const std::string& line, Playtest& game)
{
    static const std::map<std::string, Problem (*)(std::istream&, Playtest&)> kCommands = {
        {"frames", Frames},
        {"point", AtPosition<&Playtest::Point>},
        {"click", AtPosition<&Playtest::Click>},
        {"hold", WithButton<&Playtest::Hold>},
        {"release", WithButton<&Playtest::Release>},
        {"until", Until},
        {"shot", Shot},
        {"power", CaseButton<&Console::HeadlessHost::PressPower>},
        {"reset", CaseButton<&Console::HeadlessHost::PressReset>},
    };

    // Without a '#', find gives npos and substr keeps the whole line. The cut comes before any
    // parsing, so a file name cannot contain '#'.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name;
    // Blank lines and lines with only a comment succeed without doing anything.
    if (!(words >> name))
        return nullptr;
    const auto command = kCommands.find(name);
    return command == kCommands.end() ? "there is no such command" : command->second(words, game);
}
} // namespace

std::optional<ScriptFailure> RunScript(std::istream& script, Playtest& game)
{
    std::string line;
    // The exit is checked before reading, so no command runs once the game has ended. Blank and
    // comment lines count towards the number.
    for (int number = 1; !game.GetExitReason() && std::getline(script, line); ++number)
    {
        if (const Problem problem = RunLine(line, game))
            return ScriptFailure{number, line, problem};
    }
    return std::nullopt;
}

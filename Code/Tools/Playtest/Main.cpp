/*
 * Plays a script against the game and reports how it went, through the exit code and the console.
 * main turns the words of the command line into Arguments, picks the save folder and opens the
 * script; Play then builds the game, attaches the optional sound recorder and a frame observer,
 * and runs the script to its end or first failure. State changes and sound figures go to standard
 * output, complaints to standard error.
 */
#include "Console/AX.h"
#include "Tools/Common/TemporaryFolder.h"
#include "Tools/Playtest/Playtest.h"
#include "Tools/Playtest/Script.h"
#include "Tools/Playtest/SoundRecorder.h"
#include "Tools/Playtest/StateNames.h"

#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <utility>

namespace
{
// A script that fails, or sound that is lost on the way, ends with 1. Arguments that make no
// sense, or files that cannot be opened, end with 2.
constexpr int kScriptFailed = 1;
constexpr int kBadUsage = 2;

struct Arguments
{
    Playtest::Options options;
    std::filesystem::path soundFile;
    std::string script;
};

// False for an unknown option and also for an unknown language, so both lead to the usage text.
bool SetOption(Arguments& arguments, std::string_view name, const std::string& value)
{
    static const std::map<std::string, ESCLanguage> kLanguages = {
        {"en", SC_LANGUAGE_ENGLISH}, {"de", SC_LANGUAGE_GERMAN},  {"fr", SC_LANGUAGE_FRENCH},
        {"es", SC_LANGUAGE_SPANISH}, {"it", SC_LANGUAGE_ITALIAN}, {"nl", SC_LANGUAGE_DUTCH},
        {"ja", SC_LANGUAGE_JAPANESE}};

    if (name == "--disc")
        arguments.options.discFolder = value;
    else if (name == "--save")
        arguments.options.saveFolder = value;
    else if (name == "--language" && kLanguages.contains(value))
        arguments.options.language = kLanguages.at(value);
    else if (name == "--sound")
        arguments.soundFile = value;
    else
        return false;
    return true;
}

std::optional<Arguments> ParseArguments(std::span<char*> words)
{
    Arguments arguments;
    // Options come in pairs, and the last word is the script. "--sound out.raw run.txt" uses up
    // two words and leaves one; "--disc DIR" alone leaves two and is refused. A single "-" passes,
    // as only "--" marks an option.
    for (; words.size() > 2; words = words.subspan(2))
    {
        if (!SetOption(arguments, words[0], words[1]))
            return std::nullopt;
    }
    if (words.size() != 1 || std::string_view(words[0]).starts_with("--"))
        return std::nullopt;
    arguments.script = words[0];
    return arguments;
}

/// How often the mixer's master stage had to turn the sound down, which in ordinary play should be seldom.
void ReportMaster()
{
    const AXMasterStats stats = AXTakeMasterStats();
    std::cout << "sound: " << stats.limitedFrames << " of " << stats.frames
              << " frames turned down; the loudest sum of the voices was " << stats.loudestSum << std::endl;
}

int Play(const Arguments& arguments, std::istream& script)
{
    Playtest game(arguments.options);
    // Declared after the game, so that it is destroyed before the game whose host it was given.
    std::optional<SoundRecorder> recorder;
    if (!arguments.soundFile.empty() && !recorder.emplace(game.GetHost(), arguments.soundFile).IsWriting())
    {
        std::cerr << "playtest: cannot write " << arguments.soundFile.string() << '\n';
        return kBadUsage;
    }
    // The closure keeps the last state between frames, so a state is printed once when it is
    // entered, with the frame's number. It refers to locals of Play, which is sound because the
    // game only runs while the script does.
    game.SetFrameObserver([&game, &recorder, last = GAMESTATE_NONE]() mutable {
        if (const EGameState state = Playtest::GetState(); std::exchange(last, state) != state)
            std::cout << game.GetFrameNumber() << ' ' << GetStateName(state) << std::endl;
        if (recorder)
            recorder->Flush();
    });

    const std::optional<ScriptFailure> failure = RunScript(script, game);
    // The recording is finished before the script's result is looked at, so a failed script leaves
    // its sound too.
    if (recorder && !recorder->Finish())
    {
        std::cerr << "playtest: the sound could not all be written to " << arguments.soundFile.string() << '\n';
        return kScriptFailed;
    }
    if (recorder)
        ReportMaster();
    if (!failure)
        return 0;
    std::cerr << "line " << failure->lineNumber << ": " << failure->line << ": " << failure->reason << "; the state is "
              << GetStateName(Playtest::GetState()) << '\n';
    return kScriptFailed;
}
} // namespace

int main(int argc, char** argv)
{
    std::optional<Arguments> arguments = ParseArguments(std::span(argv, argc).subspan(1));
    if (!arguments)
    {
        std::cerr
            << "usage: playtest [--disc DIR] [--save DIR] [--language en|de|fr|es|it|nl|ja] [--sound FILE] SCRIPT\n"
            << "With --sound, FILE gets all that is heard: raw 32 kHz 16-bit stereo, little-endian.\n"
            << "SCRIPT, or standard input for -, has one command to a line:\n"
            << kScriptCommands;
        return kBadUsage;
    }

    // Lives in main so that the folder outlasts the game that saves into it.
    const TemporaryFolder defaultSaveFolder;
    if (arguments->options.saveFolder.empty())
        arguments->options.saveFolder = defaultSaveFolder.GetPath();
    if (arguments->script == "-")
        return Play(*arguments, std::cin);

    std::ifstream script(arguments->script);
    if (!script)
    {
        std::cerr << "playtest: cannot read " << arguments->script << '\n';
        return kBadUsage;
    }
    return Play(*arguments, script);
}

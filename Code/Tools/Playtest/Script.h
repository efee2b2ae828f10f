/// Playtest scripts: one command to a line, and # comments.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

class Playtest;

/// The commands, as the usage text lists them.
extern const char* const kScriptCommands;

struct ScriptFailure
{
    int lineNumber = 0;
    std::string line;
    std::string reason;
};

/// Runs the script until it ends, a command fails, or the game ends the program, which is no failure.
std::optional<ScriptFailure> RunScript(std::istream& script, Playtest& game);

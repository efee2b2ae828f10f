/// Short ways of writing the data files of a table. Objects are joined with +.
#pragma once

#include <string>
#include <vector>

namespace TableText
{
inline std::string At(int x, int y)
{
    return " POSITION [ " + std::to_string(x) + " " + std::to_string(y) + " -1 ] ";
}

inline std::string Object(const std::string& tag, const std::string& fields)
{
    return "[" + tag + "] " + fields + " [/" + tag + "]\n";
}

inline std::string Peg(const std::string& metal, int x, int y)
{
    return Object("PEG", "COLOUR " + metal + At(x, y));
}

/// Horizontal unless told otherwise.
inline std::string Block(const std::string& metal, int x, int y, const std::string& type = "STRAIGHT", int degrees = 90)
{
    return Object("BLOCK", "TYPE " + type + " COLOUR " + metal + " ROTATION " + std::to_string(degrees) + At(x, y));
}

inline std::string Cup(const std::string& colour, int x, int y)
{
    return Object("CUPHOLDER", "BEANTYPE " + colour + " POINTVAL 0" + At(x, y) + "CATCH FALSE");
}

/// There from the start, or once the score is above `score`.
inline std::string Letter(int letter, int x, int y, int score = -1)
{
    return Object("LETTER", At(x, y) + "LETTER " + std::to_string(letter) + " CONDITION " + (score < 0 ? "2" : "0") +
                                " VALUE " + std::to_string(score));
}

/// `settings` are the keywords and values of the first block; `beans` are in the order of firing.
inline std::string Parameters(const std::string& settings, const std::vector<std::string>& beans)
{
    std::string hopper;
    for (const std::string& bean : beans)
        hopper.insert(0, "BEANTYPE " + bean + "\n");
    return Object("TABLEPARAMS", settings) + Object("HOPPER", hopper);
}

/// A cannon that always fires to the right at that speed.
inline std::string Launcher(int x, int y, int speed)
{
    const std::string speeds = "MINSPEED " + std::to_string(speed) + " MAXSPEED " + std::to_string(speed);
    return Object("LAUNCHER", At(x, y) + "ROTATIONRANGE 0 DEFAULTROTATION -90 " + speeds);
}

/// `settings` begin with the launch interval; `beans` are in the order of launching.
inline std::string Minigame(const std::string& settings, const std::vector<std::string>& beans)
{
    std::string objects;
    for (const std::string& bean : beans)
        objects += Object("BEAN", "BEANTYPE " + bean + At(0, 0));
    return Object("MINIGAME", Object("MINIGAME_PARAMETERS", settings) + objects);
}
} // namespace TableText

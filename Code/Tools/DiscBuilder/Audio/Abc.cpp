/*
 * Runs abc2midi as a child process that writes a MIDI file and a log into a temporary folder. The
 * log is searched for a complaint before the MIDI file is read, since the program can complain and
 * still succeed. A complaint becomes a build error at its line of the score.
 */
#include "Tools/DiscBuilder/Audio/Abc.h"

#include "Tools/Common/HostFiles.h"
#include "Tools/Common/TemporaryFolder.h"
#include "Tools/DiscBuilder/Build/Files.h"

#include <array>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Disc
{
namespace
{
bool RunAbc2Midi(const fs::path& score, const fs::path& midi, const fs::path& log)
{
    // An absolute path starts with a slash, so a score whose name starts with a dash is not taken
    // for an option.
    const fs::path input = fs::absolute(score);
    const std::array<const char*, 5> arguments = {"abc2midi", input.c_str(), "-o", midi.c_str(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // The child is waited for only if it was started. A status of 0 means that it exited by itself
    // with code 0.
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

/// A complaint reads "Warning in line-char 9-12 : Bar 3 has ...".
void ThrowFirstComplaint(const std::string& log, const fs::path& score)
{
    constexpr std::string_view kPlace = " in line-char ";
    constexpr std::string_view kSeparator = " : ";
    const std::size_t place = log.find(kPlace);
    if (place == std::string::npos)
        return;
    // For the example above this is "9-12 : Bar 3 has ...", of which stoi reads the 9 and stops at
    // the dash.
    const std::string complaint = log.substr(place + kPlace.size(), log.find('\n', place) - place - kPlace.size());
    throw BuildError({score, std::stoi(complaint)}, complaint.substr(complaint.find(kSeparator) + kSeparator.size()));
}
} // namespace

Performance ReadAbc(const fs::path& score)
{
    const TemporaryFolder folder;
    const fs::path midi = folder.GetPath() / "score.mid";
    const fs::path log = folder.GetPath() / "log.txt";
    if (!RunAbc2Midi(score, midi, log))
        throw BuildError({score}, "abc2midi (of the package abcmidi) is missing, or failed");
    ThrowFirstComplaint(ReadFile(log), score);
    return ReadMidi(ReadHostFile(midi), {score});
}
} // namespace Disc

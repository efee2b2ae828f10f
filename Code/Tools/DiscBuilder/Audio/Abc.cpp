#include "Tools/DiscBuilder/Audio/Abc.h"

#include "Tools/DiscBuilder/Build/Files.h"

#include <array>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Disc
{
namespace
{
/// A file without a name on any disk, for a child process to write to.
class ScratchFile
{
public:
    ScratchFile() : m_descriptor(memfd_create("abc2midi", MFD_CLOEXEC)) {}
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { close(m_descriptor); }

    int GetDescriptor() const { return m_descriptor; }
    std::string GetPath() const { return "/proc/self/fd/" + std::to_string(m_descriptor); }

private:
    int m_descriptor;
};

bool RunAbc2Midi(const std::filesystem::path& score, const ScratchFile& midi, const ScratchFile& log)
{
    const std::string input = std::filesystem::absolute(score);
    const std::string output = midi.GetPath();
    const std::array<const char*, 5> arguments = {"abc2midi", input.c_str(), "-o", output.c_str(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log.GetDescriptor(), STDOUT_FILENO);
    // A descriptor that is copied onto itself stays open in the child.
    posix_spawn_file_actions_adddup2(&actions, midi.GetDescriptor(), midi.GetDescriptor());
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

/// A complaint reads "Warning in line-char 9-12 : Bar 3 has ...".
void ThrowFirstComplaint(const std::string& log, const std::filesystem::path& score)
{
    constexpr std::string_view kPlace = " in line-char ";
    constexpr std::string_view kSeparator = " : ";
    const std::size_t place = log.find(kPlace);
    if (place == std::string::npos)
        return;
    const std::string complaint = log.substr(place + kPlace.size(), log.find('\n', place) - place - kPlace.size());
    throw BuildError({score, std::stoi(complaint)}, complaint.substr(complaint.find(kSeparator) + kSeparator.size()));
}
} // namespace

Performance ReadAbc(const std::filesystem::path& score)
{
    const ScratchFile midi;
    const ScratchFile log;
    if (!RunAbc2Midi(score, midi, log))
        throw BuildError({score}, "abc2midi (of the package abcmidi) is missing, or failed");
    ThrowFirstComplaint(ReadFile(log.GetPath()), score);
    return ReadMidi(ToBytes(ReadFile(midi.GetPath())), {score});
}
} // namespace Disc

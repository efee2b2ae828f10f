/// Keeps what the game's mixer makes, in a file that grows as the game runs.
#pragma once

#include "Console/Host/Headless/HeadlessHost.h"

#include <filesystem>
#include <fstream>

/// The file is raw: 32 kHz, 16-bit stereo, little-endian, left first. Recording starts with the recorder.
class SoundRecorder
{
public:
    SoundRecorder(Console::HeadlessHost& host, const std::filesystem::path& path);

    /// False when the file could not be opened or a write has failed.
    bool IsWriting() const { return m_file.good(); }
    /// Writes what has been mixed since the last call.
    void Flush();
    /// Writes the rest, stops and closes the file; false when anything could not be written.
    bool Finish();

private:
    Console::HeadlessHost& m_host;
    std::ofstream m_file;
};

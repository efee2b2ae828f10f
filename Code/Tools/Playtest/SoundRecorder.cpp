/*
 * Drains the host's recorded sound into a raw file, one Flush at a time, until Finish closes it.
 */
#include "Tools/Playtest/SoundRecorder.h"

#include "Engine/Core/ByteWriter.h"

SoundRecorder::SoundRecorder(Console::HeadlessHost& host, const std::filesystem::path& path)
    : m_host(host), m_file(path, std::ios::binary | std::ios::trunc)
{
    m_host.StartRecordingSound();
}

void SoundRecorder::Flush()
{
    const std::vector<Console::StereoSample> sound = m_host.TakeRecordedSound();
    // Taking the sound is followed by a new start, so that the next Flush has something to take.
    m_host.StartRecordingSound();

    ByteWriter writer(std::endian::little);
    for (const Console::StereoSample& sample : sound)
    {
        writer.Write<std::int16_t>(sample.left);
        writer.Write<std::int16_t>(sample.right);
    }
    const std::span<const std::uint8_t> bytes = writer.GetBytes();
    m_file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool SoundRecorder::Finish()
{
    Flush();
    // Flush has started recording again; this take has no restart after it.
    m_host.TakeRecordedSound();
    m_file.close();
    return !m_file.fail();
}

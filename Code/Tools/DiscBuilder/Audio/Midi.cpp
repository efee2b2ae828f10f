/*
 * Reads a MIDI file into tracks of notes timed in seconds. Each track is read with its times in
 * crotchets, while its meta events set the tempo and the metre that all tracks share. The times
 * are scaled only after the last track, as the tempo may come in any of them. One tempo and one
 * metre must hold for the whole piece.
 */
#include "Tools/DiscBuilder/Audio/Midi.h"

#include "Engine/Core/ByteReader.h"

#include <algorithm>
#include <cmath>

namespace Disc
{
namespace
{
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xC0;
constexpr int kChannelPressure = 0xD0;
constexpr int kMeta = 0xFF;
constexpr int kMetaTempo = 0x51;
constexpr int kMetaMetre = 0x58;
// Channels count from 0 in the status byte, so this is channel 10, which General MIDI keeps for
// percussion.
constexpr int kDrumChannel = 9;
constexpr double kUnfinished = -1.0;

// Seven bits a byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives 1 *
// 128 + 72 = 200.
std::uint32_t ReadVariableLength(ByteReader& reader)
{
    std::uint32_t value = 0;
    for (bool more = true; more;)
    {
        const auto byte = reader.Read<std::uint8_t>();
        value = value << 7 | (byte & 0x7F);
        more = byte & 0x80;
    }
    return value;
}

ByteReader ReadChunk(ByteReader& file)
{
    file.Skip(4); // Its type.
    return {file.ReadBytes(file.Read<std::uint32_t>()), std::endian::big};
}

/// Keeps the notes' times in crotchets until the tempo is known.
class MidiReader
{
public:
    explicit MidiReader(Location source) : m_source(std::move(source)) {}

    Performance Read(ByteReader file)
    {
        ByteReader header = ReadChunk(file);
        header.Skip(2); // The format.
        const int trackCount = header.Read<std::uint16_t>();
        const int ticksPerCrotchet = std::max<int>(header.Read<std::uint16_t>(), 1);

        Performance performance;
        for (int i = 0; i < trackCount; ++i)
            performance.tracks.push_back(ReadTrack(ReadChunk(file), ticksPerCrotchet));
        // Leaves each track with at least one note, which back() below needs. A track of only
        // tempo and metre goes here, after it has set them.
        std::erase_if(performance.tracks, [](const Track& track) { return track.notes.empty(); });
        if (file.HasFailed() || performance.tracks.empty() || m_crotchetSeconds <= 0.0 || m_barCrotchets <= 0.0)
            throw BuildError(m_source, "needs a tempo, a metre and some notes");

        double lastStart = 0.0;
        for (Track& track : performance.tracks)
        {
            // Ticks never go back within a track, so the last note in the list is the last to
            // start.
            lastStart = std::max(lastStart, track.notes.back().start);
            for (Note& note : track.notes)
                note = {note.start * m_crotchetSeconds, note.end * m_crotchetSeconds, note.key, note.velocity};
        }
        // The piece lasts to the end of the bar in which its last note starts. With bars of 4
        // crotchets and a last start at 9, that is (2 + 1) * 4 = 12 crotchets, or 6 seconds at 0.5
        // a crotchet.
        performance.seconds = (std::floor(lastStart / m_barCrotchets) + 1) * m_barCrotchets * m_crotchetSeconds;
        return performance;
    }

private:
    Track ReadTrack(ByteReader reader, int ticksPerCrotchet)
    {
        Track track;
        for (double ticks = 0; reader.GetRemaining() > 0;)
        {
            ticks += ReadVariableLength(reader);
            const int status = reader.Read<std::uint8_t>();
            if (status == kMeta)
                ReadMeta(reader);
            else
                ReadChannelMessage(reader, status, ticks / ticksPerCrotchet, track);
        }
        if (reader.HasFailed() || std::ranges::count(track.notes, kUnfinished, &Note::end) > 0)
            throw BuildError(m_source, "has a voice that breaks off");
        return track;
    }

    void ReadMeta(ByteReader& reader)
    {
        const int type = reader.Read<std::uint8_t>();
        const auto data = reader.ReadBytes(ReadVariableLength(reader));
        // The tempo is in microseconds a crotchet: 07 A1 20 is 500000, or 0.5 seconds. The metre's
        // second byte is a power of two, so 6/8 comes as 6 and 3 and gives 24 / 8 = 3 crotchets.
        if (type == kMetaTempo && data.size() == 3)
            SetOnce(m_crotchetSeconds, (data[0] << 16 | data[1] << 8 | data[2]) * 1e-6);
        else if (type == kMetaMetre && data.size() >= 2)
            SetOnce(m_barCrotchets, std::ldexp(4.0 * data[0], -data[1]));
    }

    void ReadChannelMessage(ByteReader& reader, int status, double time, Track& track) const
    {
        const int kind = status & 0xF0;
        // MIDI lets a message leave out a status that repeats the last one. The last one is not
        // kept here, so such a message is refused.
        if (kind < kNoteOff)
            throw BuildError(m_source, "gave a MIDI message without a status");
        const int first = reader.Read<std::uint8_t>();
        const int second = kind == kProgramChange || kind == kChannelPressure ? 0 : reader.Read<std::uint8_t>();

        if (kind == kProgramChange)
        {
            track.program = first;
        }
        else if (kind == kNoteOn && second > 0)
        {
            track.drums = status == (kNoteOn | kDrumChannel);
            track.notes.push_back({time, kUnfinished, first, second});
        }
        else if (kind == kNoteOn || kind == kNoteOff)
        {
            // A note-on with velocity 0 also ends a note. The search runs backwards, so the latest
            // unfinished note of that key is the one that ends.
            const auto held = std::find_if(track.notes.rbegin(), track.notes.rend(),
                                           [&](const Note& note) { return note.key == first && note.end < 0.0; });
            if (held != track.notes.rend())
                held->end = time;
        }
    }

    void SetOnce(double& setting, double value) const
    {
        // Zero means not yet set. The same value may come again, in another track for example.
        if (setting > 0.0 && setting != value)
            throw BuildError(m_source, "changes its tempo or its metre");
        setting = value;
    }

    Location m_source;
    double m_crotchetSeconds = 0.0;
    double m_barCrotchets = 0.0;
};
} // namespace

Performance ReadMidi(std::span<const std::uint8_t> file, const Location& source)
{
    return MidiReader(source).Read({file, std::endian::big});
}
} // namespace Disc

#include "Game/SaveFile.h"

#include "Engine/Core/ByteReader.h"
#include "Engine/Core/ByteWriter.h"
#include "Engine/Core/Crc32.h"
#include "Game/GameManager.h"

#include <algorithm>
#include <cassert>

// The file is big-endian:
//   options:    effects volume, music volume (floats), flag byte, 3 bytes of padding, language (32 bits)
//   3 profiles: 6 modes, name (9 x 16 bits), grand master byte, a byte that is always 1
//     mode:     8 themes
//     theme:    minigame state (32 bits), 5 tables, 10 letter bytes, 2 bytes of padding
//     table:    lock state, silver reason (16 bits each)
//   CRC-32 of all that
// A 32-bit count stands before every list of modes, themes, tables and letters.
namespace
{
constexpr std::endian kByteOrder = std::endian::big;
constexpr std::size_t kCrcOffset = SaveFile::kSize - sizeof(std::uint32_t);
constexpr std::size_t kOptionsPadding = 3;
constexpr std::size_t kThemePadding = 2;
constexpr std::size_t kNameUnits = ProgressionManager::kMaxNameLength + 1;
constexpr std::uint8_t kProfileInitialised = 1;

template <typename List, typename WriteItem>
void WriteList(ByteWriter& writer, const List& list, WriteItem writeItem)
{
    writer.Write<std::int32_t>(static_cast<std::int32_t>(list.size()));
    for (const auto& item : list)
        writeItem(writer, item);
}

void WriteFlag(ByteWriter& writer, bool flag)
{
    writer.Write<std::uint8_t>(flag ? 1 : 0);
}

void WriteTable(ByteWriter& writer, const ProgressionTableData& table)
{
    writer.Write<std::int16_t>(table.lockState);
    writer.Write<std::int16_t>(table.silverReason);
}

void WriteTheme(ByteWriter& writer, const ProgressionThemeData& theme)
{
    writer.Write<std::int32_t>(theme.minigameState);
    WriteList(writer, theme.tables, WriteTable);
    WriteList(writer, theme.letters, WriteFlag);
    writer.WriteZeros(kThemePadding);
}

void WriteMode(ByteWriter& writer, const ProgressionModeData& mode)
{
    WriteList(writer, mode.themes, WriteTheme);
}

void WriteProfile(ByteWriter& writer, const ProgressionManager& profile)
{
    WriteList(writer, profile.GetModes(), WriteMode);
    const std::wstring_view name = profile.GetPlayerName();
    for (std::size_t i = 0; i < kNameUnits; ++i)
        writer.Write<std::uint16_t>(i < name.size() ? name[i] : 0);
    WriteFlag(writer, profile.WasGrandMasterUnlocked());
    writer.Write<std::uint8_t>(kProfileInitialised);
}

void WriteOptions(ByteWriter& writer, const GameOptions& options)
{
    writer.WriteFloat(options.sfxVolume);
    writer.WriteFloat(options.musicVolume);
    writer.Write<std::uint8_t>(options.flag);
    writer.WriteZeros(kOptionsPadding);
    writer.Write<std::int32_t>(options.language);
}

/// Lists are always full, whatever count the file gives.
template <typename List, typename ReadItem>
void ReadList(ByteReader& reader, List& list, ReadItem readItem)
{
    reader.Skip(sizeof(std::int32_t));
    for (auto& item : list)
        readItem(reader, item);
}

/// A number outside 0 to last leaves the field at its default.
template <typename Stored, typename Enum>
void ReadEnum(ByteReader& reader, Enum& field, Enum last)
{
    const int value = reader.Read<Stored>();
    if (value >= 0 && value <= last)
        field = static_cast<Enum>(value);
}

/// So does a volume outside 0 to 1, or one that is not a number.
void ReadVolume(ByteReader& reader, float& volume)
{
    const float value = reader.ReadFloat();
    if (value >= 0.0f && value <= 1.0f)
        volume = value;
}

void ReadFlag(ByteReader& reader, bool& flag)
{
    flag = reader.Read<std::uint8_t>() != 0;
}

void ReadTable(ByteReader& reader, ProgressionTableData& table)
{
    ReadEnum<std::int16_t>(reader, table.lockState, LOCKSTATE_COMPLETED);
    ReadEnum<std::int16_t>(reader, table.silverReason, SILVERBY_NONE);
}

void ReadTheme(ByteReader& reader, ProgressionThemeData& theme)
{
    ReadEnum<std::int32_t>(reader, theme.minigameState, LOCKSTATE_COMPLETED);
    ReadList(reader, theme.tables, ReadTable);
    ReadList(reader, theme.letters, ReadFlag);
    reader.Skip(kThemePadding);
}

void ReadMode(ByteReader& reader, ProgressionModeData& mode)
{
    ReadList(reader, mode.themes, ReadTheme);
}

ProgressionManager ReadProfile(ByteReader& reader)
{
    // The defaults are a new profile's, so that a bad value never locks a mode's first table.
    ProgressionManager::Modes modes = ProgressionManager().GetModes();
    ReadList(reader, modes, ReadMode);

    std::array<wchar_t, kNameUnits> name{};
    for (wchar_t& unit : name)
        unit = reader.Read<std::uint16_t>();

    bool grandMasterUnlocked = false;
    ReadFlag(reader, grandMasterUnlocked);
    reader.Skip(sizeof kProfileInitialised);
    return {modes, {name.data(), name.size()}, grandMasterUnlocked};
}

GameOptions ReadOptions(ByteReader& reader)
{
    GameOptions options;
    ReadVolume(reader, options.sfxVolume);
    ReadVolume(reader, options.musicVolume);
    options.flag = reader.Read<std::uint8_t>();
    reader.Skip(kOptionsPadding);
    ReadEnum<std::int32_t>(reader, options.language, kGameLanguages.back());
    return options;
}
} // namespace

bool SaveFile::HasValidCrc() const
{
    ByteReader reader(bytes, kByteOrder);
    const std::uint32_t actual = Crc32_Calculate(reader.ReadBytes(kCrcOffset));
    return actual == reader.Read<std::uint32_t>();
}

SaveFile Helper_GenerateGameSave()
{
    GameManager& manager = GameManager::GetInstance();
    ByteWriter writer(kByteOrder);
    WriteOptions(writer, manager.GetOptions());
    for (int i = 0; i < kNumProfiles; ++i)
        WriteProfile(writer, manager.GetProgressionManager(i));
    writer.Write<std::uint32_t>(Crc32_Calculate(writer.GetBytes()));

    SaveFile image;
    assert(writer.GetSize() == image.bytes.size());
    std::ranges::copy(writer.GetBytes(), image.bytes.begin());
    return image;
}

void Helper_ApplyGameSave(const SaveFile& image)
{
    GameManager& manager = GameManager::GetInstance();
    ByteReader reader(image.bytes, kByteOrder);
    manager.SetOptions(ReadOptions(reader), true);
    for (int i = 0; i < kNumProfiles; ++i)
        manager.ApplyProgressionData(i, ReadProfile(reader));
}

// The loader's reader of the file that describes a minigame.
#include "Table/Data/GameResourceLoader.h"

#include "Engine/Files/FileSystem.h"
#include "Table/Data/GameObjectReader.h"
#include "Table/Data/Tokens.h"
#include "Table/GameObjectTableMinigame.h"

#include <algorithm>

namespace
{
MinigameParameters ReadParameters(Parser& parser)
{
    MinigameParameters parameters;
    SkipToken(parser);
    parameters.launchInterval = ReadFloatField(parser);

    // A file may time suction holes, which no minigame has.
    for (const char* keyword : {"SUCTIONHOLE_DELAYBETWEENHOLES", "SUCTIONHOLE_OPENDURATION"})
        if (Accept(parser, keyword))
            SkipToken(parser);

    if (!AcceptEnd(parser, "[/MINIGAME_PARAMETERS]"))
    {
        parameters.bronze = ReadIntField(parser);
        parameters.silver = ReadIntField(parser);
        parameters.gold = ReadIntField(parser);
        SkipToken(parser);
    }
    return parameters;
}

void ReadLauncherSlots(Parser& parser, GameObjectTableMinigame& table)
{
    while (!AcceptEnd(parser, "[/LAUNCHERSLOTS]"))
    {
        // A slot's tags may have any name, so only something that is no tag at all can be told from a slot.
        if (parser.PeekChar() != '[')
        {
            SkipUnknown(parser);
            continue;
        }
        SkipToken(parser);
        const Time delay(std::max(ReadIntField(parser), 0));
        const int cannonIndex = ReadIntField(parser);
        SkipToken(parser);
        table.AddLauncherSlot({delay, cannonIndex});
    }
}
} // namespace

void GameResourceLoader::LoadMinigameObjectsFile(std::string_view path, GameObjectTableMinigame& table)
{
    LoadMinigameObjects(FileSystem::ReadWholeFile(path).value_or(File::Buffer()), table);
}

void GameResourceLoader::LoadMinigameObjects(std::span<const std::uint8_t> data, GameObjectTableMinigame& table)
{
    TextParser parser(data);
    SkipToken(parser);
    table.SetMinigameParameters(ReadParameters(parser));
    if (Accept(parser, "[LAUNCHERSLOTS]"))
        ReadLauncherSlots(parser, table);
    while (!AcceptEnd(parser, "[/MINIGAME]"))
        if (auto object = ReadGameObject(parser))
            table.AddMinigameObject(std::move(object));
}

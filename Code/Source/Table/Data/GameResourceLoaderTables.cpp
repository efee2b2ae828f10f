// The loader's readers of the two files that describe a table.
#include "Table/Data/GameResourceLoader.h"

#include "Console/OS.h"
#include "Engine/Core/Random.h"
#include "Table/Data/GameObjectReader.h"
#include "Table/Data/Tokens.h"
#include "Table/GameObjectTableBase.h"

namespace
{
constexpr Time kSecond{1000};

// The challenges that have no cups to fill ignore the file's beans, and get a run of colours that leaves out purple.
constexpr int kNumChallengeBeans = 15;
// The enumerator serves as a count: the colours used are those with values from 0 up to the one
// before purple.
constexpr int kNumChallengeColours = BEANTYPE_PURPLE;

/// The file counts the bonuses from 1.
EPickupType ReadInitialBonus(Parser& parser)
{
    // A 1 in the file gives the bonus with value 0, and a 3 the one with value 2. Zero quietly
    // gives the wildcard; a negative number gives it too, but is reported.
    const int number = parser.ReadInt();
    if (number < 0)
        OSReport("Data file: there is no DEFAULTBONUS %d\n", number);
    return number > 0 ? static_cast<EPickupType>(number - 1) : PICKUPTYPE_WILDCARD;
}

void ReadParameters(Parser& parser, GameObjectTableBase& table)
{
    TableParameters parameters;
    EPickupType initialBonus = PICKUPTYPE_WILDCARD;

    SkipToken(parser);
    // These fields may come in any order or be absent, unlike those of the object blocks. One that
    // is missing keeps its default, and one that is repeated takes the last value. A TIME of 90 is
    // stored as 90000.
    while (!AcceptEnd(parser, "[/TABLEPARAMS]"))
    {
        if (Accept(parser, "TIME"))
            parameters.SetTableTime(Time(parser.ReadUInt()) * kSecond);
        else if (Accept(parser, "BEANCOUNT"))
            parameters.SetTableCupFillWinAmount(parser.ReadInt());
        else if (Accept(parser, "DEFAULTBONUS"))
            initialBonus = ReadInitialBonus(parser);
        else if (Accept(parser, "SCORE"))
            parameters.SetScoreNeeded(parser.ReadInt());
        else
            SkipUnknown(parser);
    }
    table.SetTableParameters(parameters);
    table.GetBonusBar().SetInitialBonus(initialBonus);
}

void AddStartingBean(GameObjectTableBase& table, EBeanType type)
{
    if (!table.AddBean(type, Vec3(), true))
        OSReport("Data file: the hopper is full, so a bean is left out\n");
}

// BEANTYPE is only peeked at, because ReadBeanType skips the keyword itself. Accepting it here
// would make that skip swallow the colour. RANDOMISE turns shuffling on for exactly 1 and off for
// any other number.
void ReadHopper(Parser& parser, GameObjectTableBase& table)
{
    SkipToken(parser);
    while (!AcceptEnd(parser, "[/HOPPER]"))
    {
        if (Accept(parser, "RANDOMISE"))
            table.GetHopper().SetWillRandomise(parser.ReadInt() == 1);
        else if (parser.PeekString() == "BEANTYPE")
            AddStartingBean(table, ReadBeanType(parser));
        else
            SkipUnknown(parser);
    }
}

void FillChallengeHopper(GameObjectTableBase& table, int firstColour)
{
    // The run wraps round to the first colour: with five colours and a start of 3 it would go 3,
    // 4, 0, 1, 2, 3 and so on.
    for (int i = 0; i < kNumChallengeBeans; ++i)
        AddStartingBean(table, static_cast<EBeanType>((firstColour + i) % kNumChallengeColours));
    table.GetHopper().SetWillRandomise(true);
}
} // namespace

void GameResourceLoader::LoadTableParamsFile(std::span<const std::uint8_t> data, GameObjectTableBase& table,
                                             EGameMode mode)
{
    TextParser parser(data);
    // The same parser goes on to the hopper, so the parameters must come first in the data. In a
    // timed mode the rest is left unread.
    ReadParameters(parser, table);

    table.GetHopper().Initialise();
    table.GetFrame().AttachFrame(table.GetHopper().GetFrame());

    // Drawn in every mode, so that a load always moves the random sequence on by the same amount.
    const int firstColour = Random().GetInt(0, kNumChallengeColours);
    if (IsTimedMode(mode))
        FillChallengeHopper(table, firstColour);
    else
        ReadHopper(parser, table);
}

void GameResourceLoader::LoadObjectsFile(std::span<const std::uint8_t> data, GameObjectTableBase& table)
{
    TextParser parser(data);
    SkipToken(parser);
    // A block that gives no object is left out and the loop goes on with the next; the end of the
    // data stops it if the closing tag is absent.
    while (!AcceptEnd(parser, "[/GAMEOBJECTS]"))
        if (auto object = ReadGameObject(parser))
            table.AddGameObject(std::move(object));
}

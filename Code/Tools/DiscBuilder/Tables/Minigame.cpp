/*
 * Makes a minigame's three data files from one source. ReadMinigame hands each line to the reader
 * that its first word names, and the readers fill one MinigameDesign. CheckMinigame then tests the
 * rules that span several lines, and only a design that passes is written. A fault within a line
 * is blamed on that line, one of the whole on the source file.
 */
#include "Tools/DiscBuilder/Tables/Minigame.h"

#include "Tools/DiscBuilder/Build/Words.h"
#include "Tools/DiscBuilder/Tables/Arguments.h"
#include "Tools/DiscBuilder/Tables/DataText.h"

namespace Disc
{
namespace
{
constexpr int kMostObjects = 150;
constexpr int kMostCannons = 32;
constexpr int kLongestDelay = 10'000;
constexpr Point kScreenSize{800, 600};
/// The game's cannons point up at 0 degrees; the sources count from the right.
constexpr double kUp = 90;

struct Cannon
{
    Point position;
    // In degrees from the right, so 90 is straight up.
    double aim;
    double spread;
    double minSpeed;
    double maxSpeed;
};

struct Slot
{
    int delay;
    // Counted from 0, unlike in the source, and in the order in which WriteCannons writes the
    // cannons.
    int cannon;
};

struct MinigameDesign
{
    std::vector<Cannon> cannons;
    std::vector<Slot> slots;
    std::vector<EBeanType> beans;
    // Above 0 only if there are no slots, which CheckMinigame sees to.
    double interval = 0;
    /// Bronze, silver and gold.
    std::array<int, 3> medals{};
};

void ReadCannon(Arguments& arguments, MinigameDesign& minigame)
{
    // Braces evaluate their parts from left to right, so the words are taken in the order of the
    // fields. A call with parentheses would not promise that.
    const Cannon cannon{arguments.TakePoint(), arguments.TakeNumber(), arguments.TakeNumber(), arguments.TakeNumber(),
                        arguments.TakeNumber()};
    const Point at = cannon.position;
    if (at.x < 0 || at.x > kScreenSize.x || at.y < 0 || at.y > kScreenSize.y)
        throw BuildError(arguments.GetLocation(), "the beans of a cannon off the screen are lost at once");
    minigame.cannons.push_back(cannon);
}

/// Each is `milliseconds:cannon`, with the cannons counted from 1.
void ReadSlots(Arguments& arguments, MinigameDesign& minigame)
{
    while (!arguments.IsEmpty())
    {
        std::string word = arguments.TakeWord();
        std::ranges::replace(word, ':', ' ');
        // `500:2` becomes `500 2`, which is split again into a delay of 500 and cannon 1 counted
        // from 0. A repeat such as `500:2*3` has been written out before this.
        Arguments slot({arguments.GetLocation(), word});
        // The upper limit is the number of cannons read so far, so a cannon's line must come
        // before the slots that use it.
        minigame.slots.push_back(
            {slot.TakeInteger(0, kLongestDelay), slot.TakeInteger(1, static_cast<int>(minigame.cannons.size())) - 1});
        slot.ExpectEnd();
    }
}

/// The game gives the good beans their colours.
void ReadBeans(Arguments& arguments, MinigameDesign& minigame)
{
    constexpr std::array kWords = {"good", "bad", "big"};
    constexpr std::array kTypes = {BEANTYPE_GREEN, BEANTYPE_BAD_SMALL, BEANTYPE_BAD_LARGE};
    while (!arguments.IsEmpty())
        minigame.beans.push_back(kTypes[arguments.TakeChoice(kWords)]);
}

void ReadInterval(Arguments& arguments, MinigameDesign& minigame)
{
    minigame.interval = arguments.TakeNumber();
}

void ReadMedals(Arguments& arguments, MinigameDesign& minigame)
{
    int fewest = 0;
    // Each medal must take more than the one before: after a bronze of 10, silver starts at 11.
    // Bronze itself is at least 1, so a 0 later means that there was no line of medals.
    for (int& medal : minigame.medals)
        fewest = medal = arguments.TakeInteger(fewest + 1, kMostObjects);
}

MinigameDesign ReadMinigame(const std::filesystem::path& source)
{
    constexpr std::array kWords = {"cannon", "slots", "beans", "interval", "medals"};
    // In the order of kWords, because the index of the word picks the reader. Cannons, slots and
    // beans add up over several lines, while a second interval or set of medals replaces the
    // first.
    constexpr std::array kReaders = {ReadCannon, ReadSlots, ReadBeans, ReadInterval, ReadMedals};

    MinigameDesign minigame;
    for (const SourceLine& line : ReadLines(source))
    {
        Arguments arguments(line);
        kReaders[arguments.TakeChoice(kWords)](arguments, minigame);
        arguments.ExpectEnd();
    }
    return minigame;
}

void CheckMinigame(const MinigameDesign& minigame, const Location& where)
{
    const auto require = [&](bool holds, const char* rule) {
        if (!holds)
            throw BuildError(where, rule);
    };
    require(!minigame.cannons.empty() && minigame.cannons.size() <= kMostCannons, "it needs 1 to 32 cannons");
    require(minigame.cannons.size() + minigame.beans.size() <= kMostObjects,
            "there is room for 150 beans and cannons together");
    require(minigame.slots.size() <= kMostObjects, "there is room for 150 slots");
    // Exactly one of the two must be there. With neither, true meets false and the rule fails;
    // with both, false meets true.
    require(minigame.slots.empty() == (minigame.interval > 0), "it needs either slots or an interval");
    require(minigame.medals.back() > 0, "it needs medals");
    // Gold is the highest of the three, so bronze and silver are covered as well.
    require(minigame.medals.back() <= std::ranges::count_if(minigame.beans, IsColouredBean),
            "gold takes more good beans than there are");
}

void WriteSlots(DataText& text, std::span<const Slot> slots)
{
    text.Open("LAUNCHERSLOTS");
    for (const Slot& slot : slots)
    {
        text.Open("SLOT");
        text.Field("DELAY", slot.delay);
        text.Field("LAUNCHER", slot.cannon);
        text.Close();
    }
    text.Close();
}

std::string WriteMinigame(const MinigameDesign& minigame)
{
    DataText text;
    text.Open("MINIGAME");
    text.Open("MINIGAME_PARAMETERS");
    // A design with slots has no interval of its own, so 1 is written for it.
    text.Field("INTERVAL", minigame.slots.empty() ? minigame.interval : 1.0);
    text.Field("BRONZE", minigame.medals[0]);
    text.Field("SILVER", minigame.medals[1]);
    text.Field("GOLD", minigame.medals[2]);
    text.Close();
    if (!minigame.slots.empty())
        WriteSlots(text, minigame.slots);
    for (const EBeanType bean : minigame.beans)
    {
        text.Open("BEAN");
        text.Field("BEANTYPE", s_pBeanColour_TextStrings[bean]);
        text.Position({});
        text.Close();
    }
    text.Close();
    return text.GetText();
}

std::string WriteCannons(std::span<const Cannon> cannons)
{
    DataText text;
    text.Open("GAMEOBJECTS");
    for (const Cannon& cannon : cannons)
    {
        text.Open("LAUNCHER");
        text.Position(cannon.position);
        text.Field("ROTATIONRANGE", cannon.spread);
        // A source angle of 90 becomes 0, 135 becomes 45, and 0, to the right, becomes -90.
        text.Field("DEFAULTROTATION", cannon.aim - kUp);
        text.Field("MINSPEED", cannon.minSpeed);
        text.Field("MAXSPEED", cannon.maxSpeed);
        text.Close();
    }
    text.Close();
    return text.GetText();
}

/// A minigame is loaded like a table, but has no targets and no hopper.
std::string WriteEmptyParams()
{
    DataText text;
    // The two blocks stand side by side, since each is closed before the next is opened.
    for (const char* tag : {"TABLEPARAMS", "HOPPER"})
    {
        text.Open(tag);
        text.Close();
    }
    return text.GetText();
}
} // namespace

std::vector<DiscFile> MakeMinigame(const std::filesystem::path& source, const std::string& folder)
{
    const MinigameDesign minigame = ReadMinigame(source);
    CheckMinigame(minigame, {source});
    // The folder is joined to the names as it is, so it has to end with its own separator.
    return {{folder + "MINIGAME.TXT", ToBytes(WriteMinigame(minigame))},
            {folder + "GAMEOBJECTS.TXT", ToBytes(WriteCannons(minigame.cannons))},
            {folder + "TABLEPARAMS.TXT", ToBytes(WriteEmptyParams())}};
}
} // namespace Disc

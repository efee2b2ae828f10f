/*
 * Checks how the text of a table file becomes a running table. One text gives the targets, the
 * first bonus and the hopper's beans, the other the objects. The fixture's Load empties the table,
 * reads both texts in that order and resets the hopper, after which a test reads the table's
 * parameters, fires its beans or looks up objects by index. Faulty input is judged by what still
 * gets built and by the reports the host has collected.
 */
#include "Table/Data/GameResourceLoader.h"
#include "Table/GameObjectTableBase.h"
#include "Table/Objects/GameObjectBlock.h"
#include "Table/Objects/GameObjectBouncer.h"
#include "Table/Objects/GameObjectCannon.h"
#include "Table/Objects/GameObjectChangerWheel.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectFlipper.h"
#include "Table/Objects/GameObjectGoldCoin.h"
#include "Table/Objects/GameObjectPeg.h"
#include "Table/Objects/GameObjectPickup.h"
#include "Table/Objects/GameObjectRecipeMixer.h"
#include "Table/Objects/GameObjectSuctionHole.h"
#include "Tests/Support/ObjectTest.h"

#include <vector>

using testing::ElementsAre;

namespace
{
// The lower-case "red" is deliberate input: bean names are matched by case, and an unmatched one
// becomes a white bean. The text after # is skipped.
constexpr std::string_view kParameters = R"([TABLEPARAMS]
    TIME 90
    BEANCOUNT 2
    DEFAULTBONUS 3
    SCORE 25000
[/TABLEPARAMS]
[HOPPER]
    RANDOMISE 1
    BEANTYPE BLUE
    BEANTYPE BONUS_BEAN_ZIPPER # fired second
    BEANTYPE red
[/HOPPER])";

/// Every kind of block, each at an x that is its index.
constexpr std::string_view kObjects = R"([GAMEOBJECTS]
[BEAN] BEANTYPE BADSMALL POSITION [ 0 9 -1 ] [/BEAN]
[PEG] COLOUR INDESTRUCTABLE POSITION [ 1 9 -1 ] [/PEG]
[CUPHOLDER] BEANTYPE BLUE POINTVAL 100 POSITION [ 2 9 -1 ] CATCH TRUE BEANSNEEDED 4 [/CUPHOLDER]
[CUPHOLDER] BEANTYPE LIGHTBLUE POINTVAL 100 POSITION [ 3 9 -1 ] CATCH FALSE [/CUPHOLDER]
[BLOCK] TYPE DIAGONAL COLOUR SILVER ROTATION 270 POSITION [ 4 9 -1 ] [/BLOCK]
[CHANGEWHEEL] BEANTYPE BROWN POSITION [ 5 9 -1 ] [/CHANGEWHEEL]
[LAUNCHER] POSITION [ 6 9 -1 ] ROTATIONRANGE 45 DEFAULTROTATION -90 MINSPEED 100 MAXSPEED 200 [/LAUNCHER]
[MIXER] POSITION [ 7 9 -1 ] INBEAN_LEFT RED INBEAN_RIGHT YELLOW OUTBEAN ORANGE [/MIXER]
[LETTER] POSITION [ 8 9 -1 ] LETTER 6 CONDITION 1 VALUE 30 [/LETTER]
[PICKUP] POSITION [ 9 9 -1 ] TYPE 6 CONDITION 1 VALUE 45 [/PICKUP]
[BOUNCER] POSITION [ 10 9 -1 ] [/BOUNCER]
[SUCTIONHOLE] POSITION [ 11 9 -1 ] [/SUCTIONHOLE]
[COIN] POSITION [ 12 9 -1 ] KIND TIME VALUE 5 [/COIN]
[FLIPPER] SIDE RIGHT POSITION [ 13 9 -1 ] ROTATIONS 90 0 [/FLIPPER]
[/GAMEOBJECTS])";

class TableFileTest : public ObjectTest
{
protected:
    void Load(std::string_view parameters, std::string_view objects, EGameMode mode = GAMEMODE_ARCADE)
    {
        // The first Load of a test calls Terminate on a table that it has not yet initialised, so
        // Terminate has to cope with that. Later calls depend on it to drop the previous table's
        // objects.
        m_table.Terminate();
        m_table.Initialise();
        GameResourceLoader::GetInstance().LoadTableParamsFile(ToBytes(parameters), m_table, mode);
        GameResourceLoader::GetInstance().LoadObjectsFile(ToBytes(objects), m_table);
        m_table.GetHopper().ResetBeans();
    }

    template <class Kind>
    Kind& Get(int index)
    {
        // The cast to a reference throws std::bad_cast if the object is of another kind, so each
        // use also checks the type at that index.
        return dynamic_cast<Kind&>(m_table.GetGameObject(index));
    }

    GameObjectTableBase m_table;
};
} // namespace

TEST_F(TableFileTest, ReadsTheTargetsTheFirstBonusAndTheBeans)
{
    Load(kParameters, "");
    // The file gives seconds and the table keeps milliseconds: 90 becomes 90000.
    EXPECT_EQ(m_table.GetTableParameters().GetTableTime(), Time(90000));
    EXPECT_EQ(m_table.GetTableParameters().GetTableCupFillWinAmount(), 2);
    EXPECT_EQ(m_table.GetTableParameters().GetScoreNeeded(), 25000);
    EXPECT_TRUE(m_table.GetHopper().WillRandomise());
    // Beans are fired from the last line to the first: "red" as white, then the zipper, then BLUE,
    // which means light blue for a bean. The randomise flag is only stored by loading, so the
    // order is still predictable.
    EXPECT_THAT(FireAll(m_table.GetHopper()), ElementsAre(BEANTYPE_WHITE, BEANTYPE_ZIPPER, BEANTYPE_LIGHTBLUE));

    GameObjectBonusBar& bar = m_table.GetBonusBar();
    bar.Start();
    // The bonus bar has to be run until it is ready before it gives out the bonus chosen by
    // DEFAULTBONUS 3.
    StepUntil(bar, [&] { return bar.IsReadyToDispense(); });
    EXPECT_EQ(bar.DispenseBonus(), PICKUPTYPE_ZIPPER);
    EXPECT_THAT(m_host.GetReports(), testing::IsEmpty());
}

TEST_F(TableFileTest, PassesOverUnknownLinesAndKeepsNothingOfTheLastTable)
{
    Load(kParameters, "");
    // Mixes unknown words with the smallest 32-bit integer, on which a subtraction or negation
    // would overflow, and leaves the hopper block unclosed. Only the bad bonus has to be reported,
    // while TIME after it is still read.
    Load("[TABLEPARAMS] GRAVITY 7 DEFAULTBONUS -2147483648 TIME 5 [/TABLEPARAMS] [HOPPER] RANDOMISE 2 X BEANTYPE RED",
         "");
    EXPECT_EQ(m_table.GetTableParameters().GetTableTime(), Time(5000));
    // The second text has no SCORE, so the 25000 of the first must be gone.
    EXPECT_EQ(m_table.GetTableParameters().GetScoreNeeded(), 0);
    // RANDOMISE 2 does not count as on.
    EXPECT_FALSE(m_table.GetHopper().WillRandomise());
    EXPECT_THAT(FireAll(m_table.GetHopper()), ElementsAre(BEANTYPE_RED));
    EXPECT_THAT(m_host.GetReports(), testing::Contains(testing::HasSubstr("DEFAULTBONUS")));
}

TEST_F(TableFileTest, TheChallengesWithoutCupsGetFifteenBeansOfSuccessiveColours)
{
    for (const EGameMode mode : {GAMEMODE_LETTERS, GAMEMODE_DESTROYITEMS})
    {
        // The file asks for one purple bean and no shuffling, and both are overridden by the mode.
        Load("[TABLEPARAMS] [/TABLEPARAMS] [HOPPER] RANDOMISE 0 BEANTYPE PURPLE [/HOPPER]", "", mode);
        EXPECT_TRUE(m_table.GetHopper().WillRandomise());
        const std::vector fired = FireAll(m_table.GetHopper());
        ASSERT_EQ(fired.size(), 15u);
        // Firing runs backwards through the list, so each bean is one colour after the bean fired
        // next. Colours wrap at 11: if fired[i] is 10, fired[i - 1] is 0.
        for (std::size_t i = 1; i < fired.size(); ++i)
            EXPECT_EQ(fired[i - 1], (fired[i] + 1) % 11);
    }
}

TEST_F(TableFileTest, BuildsEveryKindOfObjectInFileOrder)
{
    Load("", kObjects);
    ASSERT_EQ(m_table.GetNumGameObjects(), 14);
    // The x of each position is its index in the text, so this catches an object that is missing
    // or out of order.
    for (int i = 0; i < m_table.GetNumGameObjects(); ++i)
        EXPECT_THAT(m_table.GetGameObject(i).GetLocalPosition(), IsAt(i, 9));

    EXPECT_EQ(Get<Ball>(0).GetBeanType(), BEANTYPE_BAD_SMALL);
    EXPECT_EQ(Get<GameObjectPeg>(1).GetPegType(), PEGTYPE_INDESTRUCTIBLE);
    EXPECT_EQ(Get<GameObjectCupHolder>(2).GetBeanType(), CUPBEANTYPE_BLUE);
    EXPECT_EQ(Get<GameObjectCupHolder>(2).GetOriginalNumBeansNeeded(), 4);
    // LIGHTBLUE is not a colour name for cups, and such a cup becomes a rainbow cup. Without
    // BEANSNEEDED it needs one bean.
    EXPECT_EQ(Get<GameObjectCupHolder>(3).GetBeanType(), CUPBEANTYPE_RAINBOW);
    EXPECT_EQ(Get<GameObjectCupHolder>(3).GetOriginalNumBeansNeeded(), 1);
    EXPECT_EQ(Get<GameObjectBlock>(4).GetBlockType(), GameObjectBlock::BLOCKTYPE_SKEWED);
    EXPECT_EQ(Get<GameObjectBlock>(4).GetCurrentColour(), GameObjectBlock::BLOCKCOLOUR_SILVER);
    EXPECT_EQ(Get<GameObjectBlock>(4).GetRotationInDegrees(), 270.0f);
    EXPECT_EQ(Get<GameObjectChangerWheel>(5).GetBeanOutColour(), BEANTYPE_BROWN);
    // 45 degrees is stored as 0.7853982 radians. A default rotation of -90 points the cannon along
    // positive x, and the launch speed starts at MINSPEED.
    EXPECT_FLOAT_EQ(Get<GameObjectCannon>(6).GetRotationRange(), 0.7853982f);
    EXPECT_THAT(Get<GameObjectCannon>(6).GetCannonDir(), IsAt(1, 0));
    EXPECT_EQ(Get<GameObjectCannon>(6).GetLaunchSpeed(), 100.0f);
    EXPECT_EQ(Get<GameObjectRecipeMixer>(7).GetBeanColourLeft(), BEANTYPE_RED);
    EXPECT_EQ(Get<GameObjectRecipeMixer>(7).GetBeanColourOut(), BEANTYPE_ORANGE);
    EXPECT_EQ(Get<GameObjectCollectableLetter>(8).GetLetterType(), LETTER_I_PURPLE);
    EXPECT_EQ(Get<GameObjectPickup>(9).GetPickupType(), PICKUPTYPE_AUTOCATCH);
    EXPECT_EQ(Get<GameObjectBouncer>(10).GetRestitutionFactor(nullptr), 1.3f);
    EXPECT_EQ(Get<GameObjectSuctionHole>(11).GetRestitutionFactor(nullptr), 0.5f);
    EXPECT_EQ(Get<GameObjectGoldCoin>(12).GetPhysicsProperty(nullptr), PhysicsObject::PHYSICSPROPERTY_PASSTHROUGH);
    // At 90 degrees the 128-long arm points straight up, so the mirrored side makes no difference
    // to x.
    EXPECT_THAT(Get<GameObjectFlipper>(13).GetCollidable()->As<CollidableLine>()->GetEnd(), IsAt(0, 128));

    // With 15 ms steps the letter's VALUE of 30 is reached after two steps. The pickup's 45 needs
    // three, and two have already been made, so one more is enough.
    EXPECT_EQ(StepUntil(m_table, [&] { return m_table.GetGameObject(8).IsVisible(); }), 2);
    EXPECT_EQ(StepUntil(m_table, [&] { return m_table.GetGameObject(9).IsVisible(); }), 1);
}

TEST_F(TableFileTest, LeavesOutAFaultyBlockWithAReportAndGoesOn)
{
    // Covers numbers just outside the range of letters, beans that the object cannot use, an
    // unknown kind, a block without an end and loose words.
    for (const std::string block : {
             "[LETTER] POSITION [ 0 0 0 ] LETTER 10 CONDITION 2 VALUE 0 [/LETTER]",
             "[LETTER] POSITION [ 0 0 0 ] LETTER -1 CONDITION 2 VALUE 0 [/LETTER]",
             "[CHANGEWHEEL] BEANTYPE BADSMALL POSITION [ 0 0 0 ] [/CHANGEWHEEL]",
             "[MIXER] POSITION [ 0 0 0 ] INBEAN_LEFT RED INBEAN_RIGHT RED OUTBEAN BONUS_BEAN_ZIPPER [/MIXER]",
             "[MAGNET] POSITION [ 0 0 0 ] [/MAGNET]",
             "[UNCLOSED] POSITION [ 0 0 0 ]",
             "stray words",
         })
    {
        SCOPED_TRACE(block);
        // Reports pile up over the whole test, so the count is taken before each load. Each case
        // must add exactly one, even the two loose words.
        const std::size_t reports = m_host.GetReports().size();
        Load("", "[GAMEOBJECTS] " + block + " [BOUNCER] POSITION [ 1 2 3 ] [/BOUNCER] [/GAMEOBJECTS]");
        ASSERT_EQ(m_table.GetNumGameObjects(), 1);
        EXPECT_TRUE(m_table.GetGameObject(0).Is<GameObjectBouncer>());
        EXPECT_EQ(m_host.GetReports().size(), reports + 1);
    }
}

TEST_F(TableFileTest, AFileCutOffAnywhereStillGivesATableThatRuns)
{
    // The text is cut at every third character, in the middle of tags, names and numbers. Once
    // length passes the end of kParameters, substr simply returns all of it.
    for (std::size_t length = 0; length < kObjects.size(); length += 3)
    {
        Load(kParameters.substr(0, length), kObjects.substr(0, length));
        // Resetting and stepping makes the objects use whatever values the cut-off text left them
        // with.
        for (GameObject* object : m_table.GetGameObjects())
            object->Reset();
        Step(m_table);
        Step(m_table.GetHopper());
    }
    // The last cut removes at most three characters, all from the closing tag, so the 14 objects
    // are complete.
    EXPECT_EQ(m_table.GetNumGameObjects(), 14);
}

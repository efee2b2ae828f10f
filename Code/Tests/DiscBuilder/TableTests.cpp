/*
 * Writes table and minigame sources, builds them through the planned jobs and checks either the
 * errors or the objects that the game's own loader reads back from the disc. The fixture lays out
 * a valid set for every theme; a test then overwrites one source, calls BuildSpace and, if it
 * expects success, loads the built files into a game table. Two tests skip the build and call
 * PlanTables or ReadTable alone.
 */
#include "Engine/Collision/CollidableArc.h"
#include "Engine/Collision/CollidableLine.h"
#include "Engine/Collision/CollidableSphere.h"
#include "Game/GameManager.h"
#include "Table/Data/GameResourceLoader.h"
#include "Table/GameObjectTableMinigame.h"
#include "Table/Objects/Ball.h"
#include "Table/Objects/GameObjectCannon.h"
#include "Table/Objects/GameObjectChangerWheel.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectGoldCoin.h"
#include "Table/Objects/GameObjectPeg.h"
#include "Table/Objects/GameObjectPickup.h"
#include "Table/Objects/GameObjectRecipeMixer.h"
#include "Tests/DiscBuilder/Fixtures/BuilderTest.h"
#include "Tools/DiscBuilder/Tables/Field.h"
#include "Tools/DiscBuilder/Tables/TableJobs.h"
#include "Tools/DiscBuilder/Tables/TableSource.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
/// Sound in every mode. A later setting replaces an earlier one, so a case only adds its own lines, from line 8 on.
const std::string kTable = R"(hopper RED*3
score 1000
time 60
cup RED at 400,350
peg bronze at 250,350
letter at 200,1030 mirror
letters: letter row 130,960 670,960 8
)";
const std::string kMinigame = "cannon 60,40 35 15 180 240\ninterval 1\nbeans good*3 bad\nmedals 1 2 3\n";

constexpr const char* kTablePath = "Tables/Space/3.table";
constexpr const char* kMinigamePath = "Tables/Space/1.minigame";

// One way to spoil a valid source: the lines to append, and a part of the single error that must
// follow.
struct Fault
{
    const char* lines;
    const char* message;
};

class TableSourceTest : public BuilderTest
{
protected:
    TableSourceTest()
    {
        GameManager::GetInstance().Initialise();
        // PlanTables throws unless a theme has exactly one minigame and one table of each number,
        // so all of them are written even though the tests change only Space.
        for (const std::string theme : s_pThemeNames)
        {
            const std::string folder = "Tables/" + (theme == "SPACE" ? "Space" : theme) + '/';
            AddSource(folder + "1.minigame", kMinigame);
            for (int number = 1; number <= kTablesPerTheme; ++number)
                AddSource(folder + std::to_string(number) + ".table", kTable);
        }
    }

    /// Builds the one table and the one minigame that the tests change.
    std::vector<std::string> BuildSpace()
    {
        // The one job of table 3 also writes the folders of its other modes, such as CH2_3, so
        // these two jobs supply everything the tests load.
        std::vector<Disc::Job> jobs = Disc::PlanTables(GetAssets());
        std::erase_if(jobs, [](const Disc::Job& job) {
            return job.name != "DATA/TABLES/SPACE/3/" && job.name != "DATA/MINIGAME/SPACE/1/";
        });
        return Build(jobs).errors;
    }

    void Load(const std::string& folder, GameObjectTableBase& table, EGameMode mode)
    {
        GameResourceLoader& loader = GameResourceLoader::GetInstance();
        loader.LoadTableParamsFile(ReadHostFile(GetDiscFolder() / (folder + "TABLEPARAMS.TXT")), table, mode);
        loader.LoadObjectsFile(ReadHostFile(GetDiscFolder() / (folder + "GAMEOBJECTS.TXT")), table);
        EXPECT_THAT(m_host.GetReports(), IsEmpty());
    }

    void LoadTable(const std::string& name, EGameMode mode)
    {
        // Starting afresh lets one test load several modes in turn without objects of the last one
        // staying in the counts.
        m_table.Terminate();
        m_table.Initialise();
        Load("DATA/TABLES/SPACE/" + name + '/', m_table, mode);
        m_table.GetHopper().ResetBeans();
    }

    /// What a getter says of each object of its class.
    template <typename Kind, typename Value>
    std::vector<Value> Collect(Value (Kind::*getter)() const)
    {
        std::vector<Value> values;
        for (const Kind& object : m_table.ObjectsOfKind<Kind>())
            values.push_back((object.*getter)());
        return values;
    }

    GameObjectTableBase m_table;
};

/// Whether the game would let a bean at that point hit a block or a flipper.
bool Touches(const PhysicsObject& object, Disc::Point point)
{
    GFX::Frame frame;
    frame.SetLocalPosition(Vec3(static_cast<float>(point.x), static_cast<float>(point.y), -1.0f));
    CollidableSphere bean;
    bean.Initialise(frame, Disc::kBeanRadius);
    // The object must have a line or an arc: whatever is not a line is taken to be an arc without
    // a further check.
    const CollidableLine* line = object.GetCollidable()->As<CollidableLine>();
    return line ? line->CheckCollision(bean) : object.GetCollidable()->As<CollidableArc>()->CheckCollision(bean);
}
} // namespace

TEST_F(TableSourceTest, RefusesATableThatBreaksARuleInAnyMode)
{
    // The numbers include what kTable already has. One cup and a row of 4 make 5 where 4 are
    // allowed; the letters mode has 2 + 8 letters, so one more makes 11. Alternate rows of a grid
    // are one shorter, so 13 by 12 gives 150 pegs, by itself past the limit of 149.
    const Fault kFaults[] = {
        {"peg tin at 400,700", "3.table:8: 'tin' is none of"},
        {"peg gold at 400", "3.table:8: expected x,y"},
        {"sometimes: time 5", "'sometimes' is not a mode"},
        {"draw 300,700 45,45\nbsg", "has no 'end'"},
        {"cup RED row 200,700 600,700 4", "arcade mode, it needs 1 to 4 cups"},
        {"fill 2", "fewer cups than are to be filled"},
        {"master: letter at 400,700", "master mode, it needs two letters"},
        {"letters: letter at 400,700", "it needs ten letters, and has 11"},
        {"hopper RED*2", "master mode, the hopper cannot fill the cups"},
        {"hopper RED*65", "the hopper holds 64 beans"},
        {"destroy: peg iron at 400,700", "nothing may be of iron"},
        {"peg bronze grid 130,450 670,900 13 12", "there is room for 149 objects"},
        {"peg bronze at 60,400", "60,400 is in a wall"},
        {"coin at 160,450", "would let a bean slip through the wall"},
        {"bouncer at 400,270", "in the cannon's way"},
        {"wheel RED at 290,350", "overlaps the one at 250,350 of line 5"},
        {"block iron \\ at 352,700 mirror", "a bean could be trapped"},
        {"peg iron at 140,450", "a bean could be trapped"},
    };
    EXPECT_THAT(BuildSpace(), IsEmpty());
    for (const Fault& fault : kFaults)
    {
        // Each case replaces the whole file, so faults do not pile up, and exactly one error may
        // come back although several modes are checked.
        AddSource(kTablePath, kTable + fault.lines);
        EXPECT_THAT(BuildSpace(), ElementsAre(HasSubstr(fault.message))) << fault.lines;
    }
}

TEST_F(TableSourceTest, RefusesAMinigameThatCannotBePlayedOrWon)
{
    // The base has one cannon, an interval and three good beans. Interval 0 therefore leaves
    // neither way of launching and slots 100:1 gives both, while slots 100:2 names a second
    // cannon. After bronze at 2 silver must start at 3, and gold at 4 exceeds the good beans.
    const Fault kFaults[] = {
        {"cannon 900,40 0 0 1 1", "off the screen"},          {"interval 0", "either slots or an interval"},
        {"slots 100:1", "either slots or an interval"},       {"slots 100:2", "2 is not from 1 to 1"},
        {"beans good*146", "150 beans and cannons together"}, {"medals 2 2 3", "2 is not from 3"},
        {"medals 1 2 4", "gold takes more good beans"},
    };
    for (const Fault& fault : kFaults)
    {
        AddSource(kMinigamePath, kMinigame + fault.lines);
        EXPECT_THAT(BuildSpace(), ElementsAre(HasSubstr(fault.message))) << fault.lines;
    }
}

TEST_F(TableSourceTest, RefusesAThemeWithoutExactlyItsTablesAndItsMinigame)
{
    const auto plan = [&] { Disc::PlanTables(GetAssets()); };
    std::filesystem::remove(GetAssets() / kMinigamePath);
    EXPECT_THAT(CatchError(plan), HasSubstr("SPACE needs exactly one minigame"));
    // Nothing is put back between the steps: the minigame is still missing here, yet the fault
    // expected is that of table 3.
    std::filesystem::remove(GetAssets() / kTablePath);
    EXPECT_THAT(CatchError(plan), HasSubstr("SPACE needs exactly one table 3"));
    // The leading number of the name counts, so this stands beside 2.table as a second table 2.
    AddSource("Tables/Space/2-Again.table", kTable);
    EXPECT_THAT(CatchError(plan), HasSubstr("SPACE needs exactly one table 2"));
}

TEST_F(TableSourceTest, ExpandsPlacesEvenly)
{
    using Places = std::vector<std::pair<double, double>>;
    // The path's last number is the least spacing: with 45, the leg of 100 gets 2 steps, that of
    // 60 gets 1 and that of 116.6 gets 2, and the closing point is not placed again. An arc is
    // divided by length, not by angle: with radii 100,0 the middle place is at 50, where 45
    // degrees would give 70.7. The drawing is mirrored about x = 400, so the piece on that line
    // comes only once.
    const std::pair<const char*, Places> kCases[] = {
        {"coin row 0,0 100,50 3", {{0, 0}, {50, 25}, {100, 50}}},
        {"coin path 0,0 100,0 100,60 0,0 45", {{0, 0}, {50, 0}, {100, 0}, {100, 60}, {50, 30}}},
        {"coin arc 0,0 100 180 0 3", {{-100, 0}, {0, 100}, {100, 0}}},
        {"coin ring 0,0 100,50 tilt=90 0 4", {{0, 100}, {-50, 0}, {0, -100}, {50, 0}}},
        {"coin arc 0,0 100,0 0 90 3", {{100, 0}, {50, 0}, {0, 0}}},
        {"coin grid 0,0 100,50 2 2", {{0, 0}, {100, 0}, {50, 50}}},
        {"draw 350,100 50,40 mirror\n$\n.$\nend", {{350, 100}, {450, 100}, {400, 60}}},
    };
    for (const auto& [source, expected] : kCases)
    {
        AddSource(kTablePath, source);
        Places places;
        // ReadTable alone does not ask for a playable table, so a source with nothing but coins
        // will do.
        for (const Disc::Piece& piece : Disc::ReadTable(GetAssets() / kTablePath, GAMEMODE_ARCADE, 0).pieces)
            places.emplace_back(piece.position.x, piece.position.y);
        EXPECT_EQ(places, expected) << source;
    }
}

TEST_F(TableSourceTest, TheGameReadsEachModeAsTheSourceMeansIt)
{
    AddSource(kTablePath, kTable + R"(hopper GREEN BROWN LIGHTBLUE
master: score 2000
fill 1
cup RAINBOW at 550,350
wheel BROWN at 250,500
mixer RED YELLOW ORANGE at 400,500
pickup autocatch time=5 at 550,500
peg gold at 200,700
peg iron at 300,700
peg silver at 400,700 spare
full: peg silver at 500,700
bouncer at 200,820
hole at 400,820
destroy: hardest silver)");
    ASSERT_THAT(BuildSpace(), IsEmpty());

    LoadTable("3", GAMEMODE_ARCADE);
    // Four objects come from kTable, as the mirrored letter counts twice, and ten from the lines
    // added here.
    EXPECT_EQ(m_table.GetNumGameObjects(), 14);
    EXPECT_EQ(m_table.GetTableParameters().GetTableCupFillWinAmount(), 1);
    EXPECT_EQ(m_table.GetTableParameters().GetScoreNeeded(), 1000);
    for (const EBeanType colour : {BEANTYPE_GREEN, BEANTYPE_BROWN, BEANTYPE_LIGHTBLUE})
        EXPECT_EQ(m_table.GetHopper().PopBean()->GetBeanType(), colour);
    EXPECT_THAT(Collect(&GameObjectPeg::GetPegType),
                ElementsAre(PEGTYPE_BRONZE, PEGTYPE_GOLD, PEGTYPE_INDESTRUCTIBLE, PEGTYPE_SILVER, PEGTYPE_SILVER));
    EXPECT_THAT(Collect(&GameObjectCupHolder::GetBeanType), ElementsAre(CUPBEANTYPE_RED, CUPBEANTYPE_RAINBOW));
    EXPECT_THAT(Collect(&GameObjectChangerWheel::GetBeanOutColour), ElementsAre(BEANTYPE_BROWN));
    EXPECT_THAT(Collect(&GameObjectRecipeMixer::GetBeanColourOut), ElementsAre(BEANTYPE_ORANGE));
    EXPECT_THAT(Collect(&GameObjectPickup::GetPickupType), ElementsAre(PICKUPTYPE_AUTOCATCH));
    EXPECT_THAT(Collect(&GameObjectCollectableLetter::GetLetterType), ElementsAre(4, 5));

    LoadTable("CH2_3", GAMEMODE_GRANDMASTER);
    EXPECT_EQ(m_table.GetTableParameters().GetScoreNeeded(), 2000);

    LoadTable("CH1_3", GAMEMODE_LETTERS);
    EXPECT_THAT(Collect(&GameObjectCollectableLetter::GetLetterType), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(Collect(&GameObjectCupHolder::GetBeanType), IsEmpty());
    EXPECT_EQ(m_table.GetTableParameters().GetTableTime(), Time(60000));

    LoadTable("CH4_3", GAMEMODE_DESTROYITEMS);
    // Of the five pegs in arcade mode two remain, neither gold nor iron. Unlike one on a destroy:
    // line, an iron peg without a mode does not fail the build.
    EXPECT_THAT(Collect(&GameObjectPeg::GetPegType), ElementsAre(PEGTYPE_BRONZE, PEGTYPE_SILVER));
    EXPECT_EQ(std::ranges::distance(m_table.ObjectsOfKind<GameObjectGoldCoin>()), 1);
}

/// The rules are only as good as the builder's idea of the shapes, which the game turns by conventions of its own.
TEST_F(TableSourceTest, BlocksAndFlippersStandInTheGameWhereTheBuilderChecksThem)
{
    AddSource(kTablePath,
              kTable + "block gold | - / \\ nw sw se ne at 250,780 mirror\nflipper right -25 at 200,600 mirror");
    ASSERT_THAT(BuildSpace(), IsEmpty());
    LoadTable("3", GAMEMODE_ARCADE);

    // Closer to contact than this, builder and game may disagree: a gap of 1 or -1 passes either
    // way, while 5 must not touch and -5 must.
    constexpr double kMargin = 2;
    int index = 0;
    for (const Disc::Piece& piece : Disc::ReadTable(GetAssets() / kTablePath, GAMEMODE_ARCADE, 0).pieces)
    {
        // Pieces and game objects are matched by their place in the two lists, so index must
        // advance for skipped pieces too. The number in the failure message thus counts from 1.
        const auto& object = dynamic_cast<const PhysicsObject&>(m_table.GetGameObject(index++));
        if (piece.kind != Disc::Kind::Block && piece.kind != Disc::Kind::Flipper)
            continue;
        for (int degrees = 0; degrees < 360; degrees += 15)
        {
            // A segment of no length with the bean's radius is the bean itself, set at 24 points
            // on a circle of radius 50 about the piece.
            const Disc::Point point = piece.position + Disc::Polar(50, degrees);
            const double gap = GetGap(GetCollisionShape(piece), {{point, point, Disc::kBeanRadius}});
            EXPECT_TRUE(std::abs(gap) < kMargin || Touches(object, point) == (gap < 0))
                << "object " << index << " at " << degrees;
        }
    }
}

TEST_F(TableSourceTest, TheGameReadsAMinigameAsTheSourceMeansIt)
{
    // Equal speeds, 200 and 200, leave the random launch speed a single value, which makes the
    // exact check at the end possible.
    AddSource(kMinigamePath, "cannon 60,40 0 0 200 200\nslots 300:1\nbeans good*3 bad big\nmedals 1 2 3");
    ASSERT_THAT(BuildSpace(), IsEmpty());

    GameObjectTableMinigame table;
    table.Initialise();
    const std::string folder = "DATA/MINIGAME/SPACE/1/";
    GameResourceLoader::GetInstance().LoadMinigameObjects(ReadHostFile(GetDiscFolder() / (folder + "MINIGAME.TXT")),
                                                          table);
    Load(folder, table, GAMEMODE_ARCADE);

    const MinigameParameters& parameters = table.GetMinigameParameters();
    EXPECT_EQ(std::tuple(parameters.bronze, parameters.silver, parameters.gold), std::tuple(1, 2, 3));
    // Only the three good beans are counted, though the list ends in a large bad one.
    ASSERT_EQ(table.GetNumMiniGameBeans(), 3);
    EXPECT_EQ(table.GetMinigameObjects().back().beanType, BEANTYPE_BAD_LARGE);
    const auto& cannon = dynamic_cast<const GameObjectCannon&>(table.GetGameObject(0));
    EXPECT_NEAR(cannon.GetCannonDir().x(), 1.0f, 0.001f);
    EXPECT_EQ(cannon.GetRandomLaunchSpeed(), 200.0f);
}

/*
 * Writes a small table to the fake disc, takes it through the real loading and briefing, and fires
 * beans at it by holding buttons. Open, Begin and then the shots have to come in this order, as
 * each waits for a state that the one before leads to. In a game for two, BeginTurn starts the
 * second player's turn, which has no briefing.
 */
#include "Tests/Play/Fixtures/TablePlayTest.h"

void TablePlayTest::Open(EGameMode mode, const std::string& settings, const std::string& objects, TablePlace place)
{
    // Folders count from 1 and tables from 0, so number 1 lies in folder 2. Modes other than
    // arcade put CH, the mode's number and an underscore before it.
    const std::string folder = std::string("DATA\\TABLES\\") + Table::GetThemeName(place.theme) + "\\" +
                               (mode == GAMEMODE_ARCADE ? "" : "CH" + std::to_string(mode) + "_") +
                               std::to_string(place.number + 1) + "\\";
    // Both files must be on the disc before LoadTableData looks for them.
    AddDiscText(folder + "TABLEPARAMS.TXT", TableText::Parameters(settings, {"RED", "RED", "RED", "RED"}));
    AddDiscText(folder + "GAMEOBJECTS.TXT", TableText::Object("GAMEOBJECTS", objects));

    m_manager.SetTable(mode, place.theme, place.number);
    Get<GameStateTable>().LoadTableData(mode, place.theme, place.number);
    GoTo(GAMESTATE_TABLE);
    ASSERT_EQ(GetState(), GAMESTATE_OBJECTIVES);
}

void TablePlayTest::Begin()
{
    WaitFor(GAMESTATE_OBJECTIVES);
    Choose();
    BeginTurn();
}

void TablePlayTest::BeginTurn()
{
    WaitUntil([this] { return GetPlayState() == GameContext::PLAYSTATE_FLYBY; });
    // Cuts the fly-by short.
    Press({ACTIONTYPE_START});
    WaitUntil([this] { return GetPlayState() == GameContext::PLAYSTATE_PLAYING; });
}

void TablePlayTest::WaitUntilReady()
{
    // A press while a bean is out would suck, and with the view scrolled away it would not fire,
    // so a shot has to wait for all of this to be over.
    WaitUntil([this] {
        const Table& table = GetTable();
        return table.GetNumActiveBeans() == 0 && table.GetCameraState() == Table::CAMERAREQUEST_NONE &&
               !table.HasMoveEffectPlaying() && !table.GetHopper().HasEffectsPlaying() && table.GetCannon().CanFire();
    });
}

void TablePlayTest::Shoot()
{
    WaitUntilReady();
    Hold(ACTIONTYPE_FIRE_1);
    // Catches a press that fired nothing here, before a later wait runs out its minute.
    ASSERT_EQ(GetTable().GetNumActiveBeans(), 1);
}

void TablePlayTest::WasteBean()
{
    const Table& table = GetTable();
    const int lost = table.GetNumBeansDownGates();
    // Slightly left of the middle, with ten steps for the cannon to ease round.
    m_pointer.Set(ACTIONTYPE_AIM_X, 330);
    Step(10);
    Shoot();
    // Aims straight again while the bean falls, ready for a following Shoot.
    m_pointer.Set(ACTIONTYPE_AIM_X, 400);
    WaitUntil([&] { return table.GetNumBeansDownGates() > lost; });
}

void TablePlayTest::EmptyHopper()
{
    // The count is read once, before the first shot, so the loop does not depend on when the
    // hopper takes a bean off.
    for (int beans = GetTable().GetHopper().GetBeansRemaining(); beans > 0; --beans)
        WasteBean();
}

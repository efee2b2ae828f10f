/*
 * Opens the briefing screens of tables and minigames and checks the rows, beans, cups and letters
 * shown, the choice that each way out reports and the sounds made. The fixture sets the goals of
 * the table briefing once; a test may pick a mode with Play, then opens the screen and leaves it
 * by a click or a button before opening it again. Cups and goals stay set from one opening to the
 * next.
 */
#include "FrontEnd/Results/GameStateMinigameObjectives.h"
#include "FrontEnd/Results/GameStateObjectives.h"
#include "Tests/FrontEnd/Fixtures/PlayScreenTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class Briefings : public PlayScreenTest<GameStateObjectives, GameStateMinigameObjectives>
{
protected:
    Briefings()
    {
        m_briefing.SetContextualScoreToBeat(60000);
        // These 75500 milliseconds appear as 1:15:50 in the rows below.
        m_briefing.SetContextualTimeToBeat(Time(75'500));
        m_briefing.SetContextualBeansToUse(10);
        m_briefing.SetContextualLettersToCollect(LETTER_B_GREEN, LETTER_B_RED);
    }

    void AddCups(std::initializer_list<ECupHolderBeanType> colours)
    {
        for (const ECupHolderBeanType colour : colours)
        {
            GameObjectCupHolder cup;
            cup.Initialise(colour, 1);
            m_briefing.SetContextualCupholder(cup);
        }
    }

    static TableExhibits& GetExhibits() { return ScreenReader::Find<TableExhibits>(); }

    GameStateObjectives& m_briefing = Get<GameStateObjectives>();
};

MATCHER_P2(IsBean, type, x, "")
{
    return arg.GetBeanType() == type && arg.GetLocalPosition().x() == x;
}

MATCHER_P(IsLetter, type, "")
{
    return arg.GetLetterType() == type;
}
} // namespace

TEST_F(Briefings, EachModeListsItsOwnObjectives)
{
    const std::string place = "#6 2 - #99 | #11 3";
    const std::pair<EGameMode, std::vector<std::string>> kCases[] = {
        {GAMEMODE_ARCADE, {"#20", place, "#85 1", "#85 2 | #49 | &", "#53", "#85 3", "60000", "#52 |  1:15:50"}},
        {GAMEMODE_LETTERS, {"#57", place, "#49", "#85 1", "#85 2 | #108 11", "#85 3 | #52", " 1:15:50"}},
        {GAMEMODE_DESTROYITEMS, {"#60", place, "#85 1 | #51", "#85 2 | #107 11", "#85 3 | #52", " 1:15:50"}},
    };
    for (const auto& [mode, rows] : kCases)
    {
        Play(mode);
        Open(GAMESTATE_OBJECTIVES);
        EXPECT_EQ(m_screen.GetRows(), rows);
        Click(Spots::kForward);
        EXPECT_EQ(GetReply<GameStateObjectives>(), BRIEFINGCHOICE_PLAY);
    }

    // Under one second the row with the time is left out and its label #52 ends the list. The mode
    // is still the last one of the loop.
    m_briefing.SetContextualTimeToBeat(Time(900));
    Open(GAMESTATE_OBJECTIVES);
    EXPECT_EQ(m_screen.GetRows().back(), "#85 3 | #52");
}

TEST_F(Briefings, CupsComeWithTheBeansThatFillThemAndAFifthIsLeftOut)
{
    AddCups({CUPBEANTYPE_RED, CUPBEANTYPE_RAINBOW});
    Open(GAMESTATE_OBJECTIVES);
    // Here a cup shows one bean, and the rainbow cup shows a white one.
    EXPECT_THAT(GetExhibits().GetBeans(), ElementsAre(IsBean(BEANTYPE_RED, 319), IsBean(BEANTYPE_WHITE, 441)));
    EXPECT_THAT(GetExhibits().GetLetters(), ElementsAre(IsLetter(LETTER_B_RED), IsLetter(LETTER_B_GREEN)));
    EXPECT_EQ(GetExhibits().GetCups().front().GetFlapState(), FLAPSTATE_OPEN);
    Press({kSelect});

    Play(GAMEMODE_GRANDMASTER);
    // The two cups from the first opening are still there, so these make five and the black one is
    // left out. In this mode a cup shows three beans, so four cups give the 12 below.
    AddCups({CUPBEANTYPE_BLUE, CUPBEANTYPE_PINK, CUPBEANTYPE_BLACK});
    m_briefing.SetContextualLettersToCollect(LETTER_O_PINK, LETTER_NONE);
    Open(GAMESTATE_OBJECTIVES);
    EXPECT_EQ(GetExhibits().GetCups().size(), 4U);
    ASSERT_EQ(GetExhibits().GetBeans().size(), 12U);
    EXPECT_THAT(GetExhibits().GetBeans().last(3),
                ElementsAre(IsBean(BEANTYPE_PINK, 646), IsBean(BEANTYPE_PINK, 685), IsBean(BEANTYPE_PINK, 724)));
    // Both times the letters are expected in the reverse order of the arguments, with
    // LETTER_Z_WHITE where LETTER_NONE was given.
    EXPECT_THAT(GetExhibits().GetLetters(), ElementsAre(IsLetter(LETTER_Z_WHITE), IsLetter(LETTER_O_PINK)));
}

TEST_F(Briefings, FromThePauseThereIsOnlyTheWayBackAndOnlyThatOnce)
{
    m_briefing.SetFromIngame();
    Open(GAMESTATE_OBJECTIVES);
    Click(Spots::kForward);
    Press({kLeft, kRight});
    ASSERT_EQ(GetState(), GAMESTATE_OBJECTIVES);
    EXPECT_THAT(TakeSounds(), IsEmpty());
    Click(Spots::kBack);

    // SetFromIngame is not called again and playing on is possible: the flag lasted for one
    // opening.
    Open(GAMESTATE_OBJECTIVES);
    Press({kSelect});
    EXPECT_EQ(GetReply<GameStateObjectives>(), BRIEFINGCHOICE_PLAY);
    Open(GAMESTATE_OBJECTIVES);
    Press({kBack});
    EXPECT_EQ(GetReply<GameStateObjectives>(), BRIEFINGCHOICE_BACK);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_BACK, SOUND_MENU_FORWARD, SOUND_MENU_BACK));
}

TEST_F(Briefings, AMinigamesMedalsHaveRangesThatMeet)
{
    auto& briefing = Get<GameStateMinigameObjectives>();
    // The order is gold, silver, bronze. A range ends one below the start of the next medal, 10 to
    // 19 and 20 to 29, and gold runs to the 40 beans on the table.
    briefing.SetContextualMedalBeanCriteria(30, 20, 10);
    briefing.SetNumBeansOnTable(40);
    Open(GAMESTATE_MINIGAMEOBJECTIVES);
    EXPECT_THAT(m_screen.GetRows(), ElementsAre("#86", "#111 10 19 | MEDAL_BRONZE", "#111 20 29 | MEDAL_SILVER",
                                                "#111 30 40 | MEDAL_GOLD"));
    Press({kSelect});
    EXPECT_EQ(briefing.GetDirection(), BRIEFINGCHOICE_PLAY);

    Open(GAMESTATE_MINIGAMEOBJECTIVES);
    Press({kBack});
    EXPECT_EQ(briefing.GetDirection(), BRIEFINGCHOICE_BACK);
    Open(GAMESTATE_MINIGAMEOBJECTIVES);
    Click(Spots::kMinigameBack);
    EXPECT_EQ(GetState(), GAMESTATE_TABLE);
    // Three openings but two sounds: one of the two ways back makes none.
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_FORWARD, SOUND_MENU_BACK));
}

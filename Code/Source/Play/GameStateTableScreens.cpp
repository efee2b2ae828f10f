/// The screens around a table: what they are told, and what follows from their replies.
#include "FrontEnd/Popups/GameStateFailedPopup.h"
#include "FrontEnd/Profiles/GameStateProfileSave.h"
#include "FrontEnd/Results/GameStateMultiplayerResults.h"
#include "FrontEnd/Results/GameStateObjectives.h"
#include "FrontEnd/Results/GameStateTableResults.h"
#include "FrontEnd/Results/GameStateThemeResults.h"
#include "Game/GameManager.h"
#include "Game/Helpers.h"
#include "Play/GameStateTable.h"
#include "Table/Objects/GameObjectCupHolder.h"

namespace
{
void DescribeCupsAndLetters(const Table& table, TableObjectives& screen)
{
    for (const GameObjectCupHolder& cup : table.ObjectsOfKind<GameObjectCupHolder>())
        screen.SetContextualCupholder(cup);

    TableObjectives::LetterPair letters{LETTER_NONE, LETTER_NONE};
    std::size_t found = 0;
    for (const auto& letter : table.ObjectsOfKind<GameObjectCollectableLetter>())
    {
        // The screen takes two letters. With one on the table, the second stays LETTER_NONE, and a
        // third would be ignored.
        if (found < letters.size())
            letters[found++] = letter.GetLetterType();
    }
    screen.SetContextualLettersToCollect(letters[0], letters[1]);
}

void DescribeObjectives(const Table& table, EGameMode mode, TableObjectives& screen)
{
    const TableParameters& targets = table.GetTableParameters();
    // Done in every mode, so that cups described for an earlier table do not linger where the mode
    // describes none.
    screen.ResetContextualCupholders();
    if (IsCupMode(mode))
    {
        DescribeCupsAndLetters(table, screen);
        screen.SetContextualScoreToBeat(targets.GetScoreNeeded());
        screen.SetContextualTimeToBeat(targets.GetTableTime());
    }
    else if (IsTimedMode(mode))
    {
        screen.SetContextualBeansToUse(kBeansToUse);
        screen.SetContextualTimeToBeat(targets.GetTableTime());
    }
}

const wchar_t* GetFailureText(ETableResult result)
{
    // The referee's CheckFailure reports only the two failures named here; the default is a
    // fallback.
    switch (result)
    {
    case TABLERESULT_FAILED_HOPPER:
        return GetText(TEXT_OUT_OF_BEANS);
    case TABLERESULT_FAILED_TIME:
        return GetText(TEXT_OUT_OF_TIME);
    default:
        return L"You Failed Like You Never Should Have";
    }
}
} // namespace

void GameStateTable::UpdateIntro(EGameState popped)
{
    // GAMESTATE_NONE means that no screen has been popped yet, so the attempt is only beginning.
    // Otherwise the objectives screen has closed and its reply decides.
    if (popped == GAMESTATE_NONE)
    {
        // Has to come first, because it makes the first player's table the current one, which is
        // then described.
        ResetGame();
        DescribeObjectives(*m_currentTable, m_mode, Push<GameStateObjectives>());
        // The results screen gets its targets now, long before it is pushed; ShowResults adds only
        // what was achieved.
        DescribeObjectives(*m_currentTable, m_mode, GetState<GameStateTableResults>());
    }
    else if (GetState<GameStateObjectives>().GetContextualReply() == BRIEFINGCHOICE_BACK)
    {
        LeaveFor(GAMESTATE_MENUCHALLENGE);
    }
    else
    {
        StartFlyBy();
    }
}

// The targets are not described again, so this relies on those that UpdateIntro gave to the same
// screen.
void GameStateTable::ReviewObjectives()
{
    Push<GameStateObjectives>().SetFromIngame();
}

void GameStateTable::ShowFailure()
{
    auto& popup = Push<GameStateFailedPopup>();
    popup.SetContextualTitle(Helper_WStringToUpperCase(GetText(TEXT_FAILED_TITLE)));
    // The referee still holds the reason, since its result is only cleared when a turn starts.
    popup.SetContextualText(GetFailureText(m_referee.GetResult()));
}

/// Only a lone player comes here: two go on to their results whatever happens.
void GameStateTable::UpdateFailed()
{
    if (GetState<GameStateFailedPopup>().GetContextualReply() == FAILEDCHOICE_RETRY)
        Restart();
    else
        LeaveFor(GAMESTATE_MENU);
}

void GameStateTable::ShowResults()
{
    GameManager& manager = GameManager::GetInstance();
    if (manager.GetNumPlayers() > 1)
    {
        ShowTwoPlayerResults();
        return;
    }

    auto& screen = Push<GameStateTableResults>();
    // A lone player is always player 0.
    const TableGrade grade = GetGrade(0);
    screen.SetTimeTaken(m_currentTable->GetTimeElapsed());
    screen.SetPlayerScore(manager.GetCurrentTableScore().GetPoints());
    // The time is passed on separately, because in the cup modes the grade covers the letters and
    // the score but not the clock.
    screen.SetResult(m_results[0], HasBeatenTime(*m_currentTable));
    screen.SetSecondaryObjectiveComplete(grade.secondary);
    screen.SetTertiaryObjectiveComplete(grade.tertiary);
    for (const auto& letter : m_currentTable->ObjectsOfKind<GameObjectCollectableLetter>())
    {
        if (letter.IsCollected())
            screen.SetLetterCollected(letter.GetLetterType());
    }
    m_currentTable->GetTableActiveQueue().Clear();
}

void GameStateTable::ShowTwoPlayerResults()
{
    const auto describe = [this](int player) -> GameStateMultiplayerResults::PlayerResult {
        const std::uint32_t points = GameManager::GetInstance().GetTableScore(player).GetPoints();
        const std::uint32_t time = m_tables[player].GetTimeElapsed().GetTime();
        // One number stands for both kinds of contest: the points in the cup modes, the time taken
        // in the others. The screen gets no separate mark of which it is.
        return {m_results[player], IsCupMode(m_mode) ? points : time, GetGrade(player).secondary};
    };
    Push<GameStateMultiplayerResults>().SetPlayerResults(describe(0), describe(1));
}

void GameStateTable::UpdateResults(EGameState popped)
{
    // The cast is unchecked, so only results screens may be pushed in this phase. Those are the
    // table, multiplayer and theme results, and all of them return here.
    const auto& screen = static_cast<const GameStateResultsBase&>(StateMachine::GetInstance().GetGameState(popped));
    const EResultsChoice choice = screen.GetContextualReply();
    // Retry means the same on each of these screens, so it is dealt with before they are told
    // apart.
    if (choice == RESULTSCHOICE_RETRY)
        Restart();
    else if (popped == GAMESTATE_THEMERESULTS)
        FollowThemeResults(choice);
    else
        FollowTableResults(choice);
}

/// After a theme's last table, a lone player is shown the theme's results, and two players are done.
void GameStateTable::FollowTableResults(EResultsChoice choice)
{
    // GetNext changes the theme only when the table numbers run out, so a different theme marks
    // this table as the last of its own.
    const bool endsTheme = GetPlace().GetNext().theme != GetPlace().theme;
    if (choice == RESULTSCHOICE_NEXT && !endsTheme)
        LoadNextLevel();
    else if (choice == RESULTSCHOICE_NEXT && GameManager::GetInstance().GetNumPlayers() == 1)
        Push<GameStateThemeResults>();
    else
        SaveAndLeaveFor(GAMESTATE_MENU);
}

void GameStateTable::FollowThemeResults(EResultsChoice choice)
{
    // After the last theme there is no table to load, so even the choice to go on leads to the
    // menu.
    if (choice == RESULTSCHOICE_NEXT && GetPlace().GetNext().theme != THEME_NONE)
        LoadNextLevel();
    else
        LeaveFor(GAMESTATE_MENU);
}

void GameStateTable::LoadNextLevel()
{
    const TablePlace next = GetPlace().GetNext();
    // The game manager must know the next table before the loading state is entered with
    // GAMESTATE_TABLE as its target.
    GameManager::GetInstance().SetTable(m_mode, next.theme, next.number);
    // Puts the phase back to where UpdateIntro resets the game and shows the objectives. Render
    // draws no table in this phase.
    SetGameState(GameContext::PLAYSTATE_INTRO);
    SaveAndLeaveFor(GAMESTATE_TABLE);
}

/// Saves whether or not anything has changed.
void GameStateTable::SaveAndLeaveFor(EGameState loadTarget)
{
    // The callback only names the loading state, so where to go after that has to be left in the
    // context.
    StateMachine::GetInstance().GetStateContext().loadTarget = loadTarget;
    FadeDownThen([] { SaveAndGoTo(GAMESTATE_LOADING); });
}

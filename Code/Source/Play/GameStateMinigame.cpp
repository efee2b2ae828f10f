/*
 * Runs a minigame for one or two players, each with a table of their own, on the course that
 * GameStatePlay sets out. LoadMinigameData fills both tables before Enter, and m_currentTable
 * points at the one whose turn it is. While playing, each step moves the cursor, stabs, steps the
 * table and refreshes the counters. Once the beans are done and a short wait is over, SetGameState
 * grades the table and pushes the results. The reply to that screen decides between a retry,
 * quitting, the other player's turn, the comparison of both players and the next minigame.
 */
#include "Play/GameStateMinigame.h"

#include "Engine/Core/Format.h"
#include "Engine/Effects/EffectManager.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Input/Controller.h"
#include "Engine/Resources/ResourceManager.h"
#include "FrontEnd/Results/GameStateMinigameMultiplayerResults.h"
#include "FrontEnd/Results/GameStateMinigameObjectives.h"
#include "FrontEnd/Results/GameStateMinigameResults.h"
#include "GFX/Renderer.h"
#include "Game/GameManager.h"
#include "Table/Data/GameResourceLoader.h"
#include "Table/Effects/Caption.h"

#include <algorithm>
#include <string>

namespace
{
constexpr TurnPrompt::Layout kPromptLayout{.firstLineHeight = 350.0f, .secondLineHeight = 250.0f, .lineWidth = 500.0f};
constexpr Vec3 kScorePosition(720.0f, 40.0f, -2.0f);
constexpr Vec3 kLaunchCountPosition(77.0f, 40.0f, -2.0f);

constexpr Time kStabTime(150);
constexpr Time kEndDelay(2000);

void SetupCounter(GuiWTextItem& counter, const Vec3& position)
{
    counter.Initialise(FindFont("SmallFont"));
    // The counters stay inactive until play begins, and SetGameState replaces this text at the
    // countdown, before that.
    counter.SetText(L"NOSCORE");
    counter.SetLocalPosition(position);
}

/// A minigame whose file is missing has no beans and no counts to reach, which must not pass for gold.
ETableResult Grade(const GameObjectTableMinigame& table)
{
    if (table.GetNumMiniGameBeansAtStart() == 0)
        return TABLERESULT_NOMEDAL;
    return table.GetMinigameParameters().Grade(table.GetNumBeansGrabbed());
}

/// Returns what the loading screen is to load: the next theme's minigame if it is open, else the choice of minigames.
EGameState AdvanceToNextMinigame()
{
    GameManager& manager = GameManager::GetInstance();
    // ShowResults has recorded the medal by now, so the question is put to the updated progress.
    if (!manager.IsNextMinigameUnlocked())
        return GAMESTATE_MINIGAMESELECT;

    manager.SetTable(GAMEMODE_MINIGAME, manager.GetNextTheme(), 0);
    return GAMESTATE_MINIGAME;
}
} // namespace

GameStateMinigame::GameStateMinigame() : GameStatePlay({GAMESTATE_MINIGAMEPAUSE, TEXT_RESTART}) {}

void GameStateMinigame::LoadMinigameData(ETableTheme theme)
{
    const std::string folder = std::string("DATA\\MINIGAME\\") + GameObjectTableBase::GetThemeName(theme) + "\\1\\";
    const auto parameters = FileSystem::ReadWholeFile(folder + "TABLEPARAMS.TXT").value_or(File::Buffer());
    const auto objects = FileSystem::ReadWholeFile(folder + "GAMEOBJECTS.TXT").value_or(File::Buffer());

    GameResourceLoader& loader = GameResourceLoader::GetInstance();
    for (GameObjectTableMinigame& table : m_tables)
    {
        table.Initialise();
        loader.LoadMinigameObjectsFile(folder + "MINIGAME.TXT", table);
        loader.LoadTableParamsFile(parameters, table, GAMEMODE_MINIGAME);
        loader.LoadObjectsFile(objects, table);
        table.SetGameObject(theme);
        table.RandomiseAllBeans();
    }

    // Both tables were loaded from the same files, so the first one's medal counts and beans hold
    // for either player.
    const MinigameParameters& medals = m_tables[0].GetMinigameParameters();
    auto& briefing = GetState<GameStateMinigameObjectives>();
    briefing.SetContextualMedalBeanCriteria(medals.gold, medals.silver, medals.bronze);
    briefing.SetNumBeansOnTable(m_tables[0].GetNumMiniGameBeans());

    // The cursor's pictures for stabbing have only now been loaded.
    m_cursor.Initialise(kScreenBounds);
    m_cursor.SetPos(Vec2(kScreenCentre.x(), kScreenCentre.y()));
}

void GameStateMinigame::Enter(StateContext& context)
{
    // The base Enter calls SetGameState, which lands in this class's override and switches the
    // counters off, so they must be initialised first.
    SetupText();
    GameStatePlay::Enter(context);
    FadeUp();
    ResetMinigame();
}

void GameStateMinigame::Leave()
{
    // The base class's change to PLAYSTATE_NONE also runs this class's SetGameState, so the tables
    // are ended only after it. LoadMinigameData must build them again before the next Enter.
    GameStatePlay::Leave();
    for (GameObjectTableMinigame& table : m_tables)
        table.Terminate();
}

void GameStateMinigame::Render(GFX::Renderer& renderer)
{
    renderer.SetCamera(nullptr);
    m_currentTable->Render(renderer);
    m_cursor.Render(renderer);
    m_scoreText.Render(renderer);
    m_launchText.Render(renderer);
    m_prompt.Render(renderer);
    EffectManager::GetInstance().RenderID(renderer, GAMEEFFECT_SCREEN);
}

void GameStateMinigame::SetGameState(GameContext::EGameState state)
{
    // The base class hides the prompt on every change, so calling it after Show would take the
    // prompt away again.
    GameStatePlay::SetGameState(state);

    const bool playing = state == GameContext::PLAYSTATE_PLAYING;
    const bool showsCounters = playing || state == GameContext::PLAYSTATE_PAUSED;
    m_cursor.SetActive(playing);
    m_scoreText.SetActive(showsCounters);
    m_launchText.SetActive(showsCounters);
    // A stab that is cut short by a pause does not go on after it.
    m_stabTime = Time();

    if (state == GameContext::PLAYSTATE_FLYBY && GameManager::GetInstance().GetNumPlayers() > 1)
        m_prompt.Show(kPromptLayout);
    else if (state == GameContext::PLAYSTATE_321GO)
        UpdateCounters();
    else if (state == GameContext::PLAYSTATE_RESULTS)
        ShowResults();
}

void GameStateMinigame::ResetMinigame()
{
    for (GameObjectTableMinigame& table : m_tables)
        table.ResetTable();
    SetCurrentPlayer(0);
    RestartMusic(m_currentTable->GetTheme());
}

void GameStateMinigame::SetCurrentPlayer(int player)
{
    GameManager::GetInstance().SwitchPlayer(player);
    m_currentTable = &m_tables[player];
    // The player who finishes uses up the wait, so the next one needs a full wait again.
    m_endDelay = kEndDelay;
}

void GameStateMinigame::Restart()
{
    // A retry starts over for both players, from the first player's turn, and the base Restart
    // then leads back through the briefing.
    ResetMinigame();
    GameStatePlay::Restart();
}

void GameStateMinigame::SetupText()
{
    SetupCounter(m_scoreText, kScorePosition);
    SetupCounter(m_launchText, kLaunchCountPosition);
}

void GameStateMinigame::UpdateCounters()
{
    const GameObjectTableMinigame& table = *m_currentTable;
    m_scoreText.SetText(FormatText(L"%d/%d", table.GetNumBeansGrabbed(), table.GetNumMiniGameBeansAtStart()));
    m_launchText.SetText(FormatText(L"%d", std::max(table.GetNumBeansStillToBeLaunched(), 0)));
}

void GameStateMinigame::UpdateIntro(EGameState popped)
{
    // The first step of the intro has no popped screen and pushes the briefing; the next call
    // comes when that has closed, and reads its reply.
    if (popped == GAMESTATE_NONE)
        Push<GameStateMinigameObjectives>();
    else if (GetState<GameStateMinigameObjectives>().GetDirection() == BRIEFINGCHOICE_BACK)
        LeaveFor(GAMESTATE_MINIGAMESELECT);
    else
        SetGameState(GameContext::PLAYSTATE_FLYBY);
}

void GameStateMinigame::ReviewObjectives()
{
    Push<GameStateMinigameObjectives>();
}

/// There is nothing to fly over, but two players need the moment to pass the remote.
void GameStateMinigame::UpdateFlyBy()
{
    if (GameManager::GetInstance().GetNumPlayers() == 1 || WasStartReleased())
        SetGameState(GameContext::PLAYSTATE_321GO);
}

void GameStateMinigame::UpdatePlaying(const Controller& remote)
{
    const bool pausing = remote.IsActionReleased(ACTIONTYPE_PAUSE);
    if (pausing)
        SetGameState(GameContext::PLAYSTATE_PAUSED);

    UpdateStab(remote);
    UpdateTable();
    // The order of the tests matters: the wait runs only when all beans are done, and `!pausing`
    // keeps the results from replacing a pause that was set above in the same step.
    if (m_currentTable->GetAllBeansDone() && m_endDelay.CountDown(m_gameContext.GetTimeDelta()) && !pausing)
        SetGameState(GameContext::PLAYSTATE_RESULTS);
    UpdateCounters();
}

/// A stab lasts a moment, and takes whatever crosses the cursor meanwhile.
void GameStateMinigame::UpdateStab(const Controller& remote)
{
    const Vec3 pointer(static_cast<float>(remote.GetActionValue(ACTIONTYPE_POINTER_X)),
                       static_cast<float>(remote.GetActionValue(ACTIONTYPE_POINTER_Y)), 0.0f);
    const Vec3 point = m_currentTable->ClampVectorToRing(pointer);
    m_cursor.SetPos(Vec2(point.x(), point.y()));

    // CountDown stands first so that it runs in every step, not just on a press. It must return
    // true when nothing is left, or no stab could begin; a press during a stab is ignored. With
    // kStabTime at 150 and steps of 50, stabs land at 150, 100 and 50.
    if (m_stabTime.CountDown(m_gameContext.GetTimeDelta()) && remote.IsActionPressed(ACTIONTYPE_MENU_SELECT))
        m_stabTime = kStabTime;

    const bool stabbing = m_stabTime > Time();
    m_cursor.SetState(stabbing ? Cursor::CURSORSTATE_ACTIVE : Cursor::CURSORSTATE_IDLE);
    if (stabbing)
        m_currentTable->StabAtTable(point.x(), point.y());
}

// Runs on the change to the results, once for each turn, so with two players each one's medal is
// recorded. The Push makes UpdateResults start with this screen's reply.
void GameStateMinigame::ShowResults()
{
    const ETableLockState medal = GetMedal(Grade(*m_currentTable));
    GameManager::GetInstance().GetProgressionManager().UpdateMinigameLockState(m_currentTable->GetTheme(), medal);

    auto& popup = Push<GameStateMinigameResults>();
    popup.SetContextualAmountGrabbed(m_currentTable->GetNumBeansGrabbed());
    popup.SetContextualResult(medal);
}

void GameStateMinigame::ShowTwoPlayerResults()
{
    // This takes apart an array of exactly two, so it compiles only while kMaxPlayers is 2.
    const auto& [first, second] = m_tables;
    Push<GameStateMinigameMultiplayerResults>().SetPlayerResults({Grade(first), first.GetNumBeansGrabbed()},
                                                                 {Grade(second), second.GetNumBeansGrabbed()},
                                                                 first.GetNumMiniGameBeansAtStart());
}

void GameStateMinigame::UpdateResults(EGameState popped)
{
    // Besides the two results screens, only the quit question is pushed from this state, so
    // WasConfirmed reads its answer. After a no, the results return with the values that
    // ShowResults gave them.
    if (popped == GAMESTATE_MINIGAMERESULTS)
        FollowResults();
    else if (popped == GAMESTATE_MINIGAMEMULTIPLAYERRESULTS)
        FollowTwoPlayerResults();
    else if (WasConfirmed())
        Quit();
    else
        Push<GameStateMinigameResults>();
}

void GameStateMinigame::FollowResults()
{
    const GameManager& manager = GameManager::GetInstance();
    const EResultsChoice choice = GetState<GameStateMinigameResults>().GetContextualReply();
    if (choice == RESULTSCHOICE_RETRY)
    {
        Restart();
    }
    else if (choice == RESULTSCHOICE_QUIT)
    {
        AskToQuit();
    }
    else if (IsAnotherPlayerWaiting())
    {
        SetCurrentPlayer(manager.GetPlayer() + 1);
        SetGameState(GameContext::PLAYSTATE_FLYBY);
    }
    else if (manager.GetNumPlayers() > 1)
    {
        // The play state stays at the results through the fade, so the reply of the screen pushed
        // afterwards comes back to UpdateResults.
        FadeDownThen([this] { ShowTwoPlayerResults(); });
    }
    else
    {
        LeaveFor(AdvanceToNextMinigame());
    }
}

/// That screen has itself asked before quitting.
void GameStateMinigame::FollowTwoPlayerResults()
{
    switch (GetState<GameStateMinigameMultiplayerResults>().GetContextualReply())
    {
    case RESULTSCHOICE_QUIT:
        Quit();
        break;
    case RESULTSCHOICE_RETRY:
        Restart();
        break;
    case RESULTSCHOICE_NEXT:
        LeaveAtOnceFor(AdvanceToNextMinigame());
        break;
    }
}

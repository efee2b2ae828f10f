/*
 * Drives the game from screen to screen by clicking known spots and waiting for the state that
 * each click should bring. The longer ways are chains of Choose and Await joined by &&, so the
 * first step that fails ends the chain and the game stays where it got stuck. Within a table or
 * minigame the screen's state is too coarse, so StartPlay and StartTurn wait for the play state of
 * its game context instead.
 */
#include "Tools/Playtest/Navigator.h"

#include "Console/WPAD.h"
#include "Game/GameManager.h"
#include "Game/SaveFile.h"
#include "Game/StateMachine.h"
#include "Tools/Common/HostFiles.h"

#include <utility>

namespace
{
constexpr int kFlyInFrames = 75;
constexpr int kStartUpFrames = 4000;

Spots::MenuRow GetMenuRow(EGameMode mode)
{
    switch (mode)
    {
    case GAMEMODE_LETTERS:
        return Spots::ROW_LETTERS;
    case GAMEMODE_GRANDMASTER:
        return Spots::ROW_GRANDMASTER;
    case GAMEMODE_DESTROYITEMS:
        return Spots::ROW_DESTROYITEMS;
    // Any mode without a case of its own goes to the arcade row.
    default:
        return Spots::ROW_ARCADE;
    }
}
} // namespace

ProgressionManager Navigator::MakeOpenProfile()
{
    ProgressionManager::Modes modes;
    for (ProgressionModeData& mode : modes)
    {
        for (ProgressionThemeData& theme : mode.themes)
        {
            theme.minigameState = LOCKSTATE_UNLOCKED;
            theme.tables.fill({.lockState = LOCKSTATE_UNLOCKED});
        }
    }
    return {modes, L"ZIBBO", true};
}

/// The game's own writer makes the file, from a game manager that is left as it was found.
void Navigator::PrepareSave(const std::filesystem::path& saveFolder, const ProgressionManager& profile)
{
    // The writer takes its data from the game manager, so the profile is put into slot 0 for the
    // call and the former one is put back afterwards.
    ProgressionManager& slot = GameManager::GetInstance().GetProgressionManager(0);
    const ProgressionManager before = std::exchange(slot, profile);
    const SaveFile image = Helper_GenerateGameSave();
    slot = before;

    constexpr std::size_t kTransferUnit = 32;
    Bytes file(image.bytes.begin(), image.bytes.end());
    // Rounds the size up to a whole number of units: 100 bytes become 128, while 96 stay 96.
    file.resize((file.size() + kTransferUnit - 1) / kTransferUnit * kTransferUnit);
    WriteHostFile(saveFolder / Helper_GetGameSaveFilename(), file);
}

// A state that is already current is met at once, but the fly-in frames are still run. On a false
// they are not.
bool Navigator::Await(EGameState state)
{
    if (!m_game.Until(state, kPatience))
        return false;
    m_game.Frames(kFlyInFrames);
    return true;
}

bool Navigator::Choose(Spots::Spot spot, EGameState leadsTo)
{
    m_game.Click(spot.x, spot.y);
    return Await(leadsTo);
}

/// A held button cuts the start-up notice short.
bool Navigator::GoToTitle()
{
    m_game.Hold(WPAD_B);
    const bool started = m_game.Until(GAMESTATE_SPLASH, kStartUpFrames);
    m_game.Release(WPAD_B);
    // The title is awaited twice: first with the longer patience of the start-up, then through
    // Await, which finds it reached and adds the fly-in time.
    return started && m_game.Until(GAMESTATE_TITLE, kStartUpFrames) && Await(GAMESTATE_TITLE);
}

bool Navigator::GoToProfiles()
{
    return GoToTitle() && Choose(Spots::kMiddle, GAMESTATE_PROFILESELECT);
}

bool Navigator::GoToMenu()
{
    return GoToProfiles() && Choose(Spots::OnProfileSlot(0), GAMESTATE_MENU);
}

bool Navigator::OpenTable(EGameMode mode, ETableTheme theme, int table)
{
    return Choose(Spots::InMenu(GetMenuRow(mode)), GAMESTATE_MENUCHALLENGE) &&
           Choose(Spots::OnTableGrid(theme, table), GAMESTATE_OBJECTIVES);
}

bool Navigator::OpenMinigame(ETableTheme theme)
{
    return Choose(Spots::InMenu(Spots::ROW_MINIGAMES), GAMESTATE_MINIGAMESELECT) &&
           Choose(Spots::InMinigameList(theme), GAMESTATE_MINIGAMEOBJECTIVES);
}

/// One player's minigame has no fly-by.
bool Navigator::StartPlay()
{
    // Read before the click, which runs frames itself and may already change the state.
    const bool minigame = Playtest::GetState() == GAMESTATE_MINIGAMEOBJECTIVES;
    const Spots::Spot play = minigame ? Spots::kMinigamePlay : Spots::kForward;
    m_game.Click(play.x, play.y);
    if (minigame && GameManager::GetInstance().GetNumPlayers() == 1)
        return AwaitPlayState(GameContext::PLAYSTATE_PLAYING);
    return StartTurn();
}

bool Navigator::StartTurn()
{
    if (!AwaitPlayState(GameContext::PLAYSTATE_FLYBY))
        return false;
    // This click ends the fly-by, which is why it must not come before the fly-by has begun.
    m_game.Click(Spots::kMiddle.x, Spots::kMiddle.y);
    return AwaitPlayState(GameContext::PLAYSTATE_PLAYING);
}

bool Navigator::QuitPlay()
{
    // As in StartPlay, the state must be read first: after the tap it may be the pause menu's, and
    // the choice between the two sets of screens would go wrong.
    const bool minigame = Playtest::GetState() == GAMESTATE_MINIGAME;
    m_game.Tap(WPAD_MINUS);
    return Await(minigame ? GAMESTATE_MINIGAMEPAUSE : GAMESTATE_PAUSEMENU) &&
           Choose(minigame ? Spots::kMinigamePauseQuit : Spots::kPauseQuit, GAMESTATE_YESNOPOPUP) &&
           Choose(Spots::kYes, GAMESTATE_MENU);
}

GameContext::EGameState Navigator::GetPlayState()
{
    const EGameState state = Playtest::GetState();
    // Before the first state is entered there is no game context to ask.
    if (state == GAMESTATE_NONE)
        return GameContext::PLAYSTATE_NONE;
    return StateMachine::GetInstance().GetGameState(state).GetGameContext().GetGameState();
}

bool Navigator::AwaitPlayState(GameContext::EGameState state)
{
    return m_game.RunUntil([state] { return GetPlayState() == state; }, kPatience);
}

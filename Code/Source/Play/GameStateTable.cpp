/*
 * Runs one table from the fly-by to the end of a turn, for one player or two in succession.
 * LoadTableData fills both tables from the same two files, and ResetGame readies them for an
 * attempt. From then on m_currentTable, the camera, the controls and the referee must agree on
 * whose table is in play, which SetCurrentPlayer sees to. UpdatePlaying moves the controls, then
 * the table, then asks the referee, and FinishTurn stores the result and leads on to the next
 * player, the results or the failure popup.
 */
#include "Play/GameStateTable.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Format.h"
#include "Engine/Effects/EffectManager.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Input/Controller.h"
#include "Engine/Resources/ResourceManager.h"
#include "GFX/BMFont.h"
#include "GFX/Renderer.h"
#include "Game/GameManager.h"
#include "Game/Helpers.h"
#include "Table/Data/GameResourceLoader.h"
#include "Table/Objects/GameObjectCupHolder.h"

#include <string>

namespace
{
constexpr TurnPrompt::Layout kPromptLayout{.firstLineHeight = 450.0f, .secondLineHeight = 380.0f, .lineWidth = 610.0f};
constexpr float kGlideToCannonSeconds = 0.5f;
constexpr float kLoadedBeanDepth = -2.0f;

constexpr float kHudTextScale = 0.75f;
constexpr Vec2 kScorePosition(685.0f, 535.0f);
constexpr Vec2 kClockPosition(57.0f, 535.0f);

/// Each mode has tables of its own.
std::string GetTableFolder(EGameMode mode, ETableTheme theme, int tableNumber)
{
    std::string folder = std::string("DATA\\TABLES\\") + GameObjectTableBase::GetThemeName(theme) + '\\';
    if (mode != GAMEMODE_ARCADE)
        folder += "CH" + std::to_string(mode) + '_';
    // Tables count from 0 but folders from 1: number 4 ends in "5\" in arcade mode, and in
    // "CH2_5\" in a mode whose value is 2.
    return folder + std::to_string(tableNumber + 1) + '\\';
}

// Needs a table whose objects are loaded, since it depends on the cups and on where the cannon
// stands.
void PrepareHopper(Table& table)
{
    Hopper& hopper = table.GetHopper();
    if (table.HasOnlyRainbowCups())
    {
        hopper.RandomiseAllColours();
        // Cleared so that the check below does not shuffle colours that have just been randomised.
        hopper.SetWillRandomise(false);
    }

    const Vec3 cannon = table.GetCannon().GetLocalPosition();
    hopper.SetFirstBeanDrawLocation(Vec3(cannon.x(), cannon.y(), kLoadedBeanDepth));
    if (hopper.WillRandomise())
        hopper.Randomise();
}
} // namespace

GameStateTable::GameStateTable() : GameStatePlay({GAMESTATE_PAUSEMENU, TEXT_RESTART_TITLE}) {}

void GameStateTable::LoadTableData(EGameMode mode, ETableTheme theme, int tableNumber)
{
    const std::string folder = GetTableFolder(mode, theme, tableNumber);
    // Each file is read once and parsed for each table, so two players face the same set-up.
    const auto parameters = FileSystem::ReadWholeFile(folder + "TABLEPARAMS.TXT").value_or(File::Buffer());
    const auto objects = FileSystem::ReadWholeFile(folder + "GAMEOBJECTS.TXT").value_or(File::Buffer());

    m_mode = mode;
    m_hud.Initialise(HUDTYPE_FULL);
    for (Table& table : m_tables)
    {
        table.Initialise();
        GameResourceLoader::GetInstance().LoadTableParamsFile(parameters, table, mode);
        GameResourceLoader::GetInstance().LoadObjectsFile(objects, table);
        table.SetGameObject(theme, tableNumber);
        // Both tables share this state's HUD and camera, so these have to be reset or pointed
        // elsewhere when the turn changes.
        table.SetHud(&m_hud);
        table.SetStateCamera(&m_camera);
        PrepareHopper(table);
    }
}

void GameStateTable::Enter(StateContext& context)
{
    GameStatePlay::Enter(context);
    // Set after the base has entered, so that the base cannot overwrite it.
    m_fadePhase = FADEPHASE_RUNNING;
    m_camera.SetHeight(TableCamera::kFootHeight);
}

void GameStateTable::Leave()
{
    GameStatePlay::Leave();
    for (Table& table : m_tables)
        table.Terminate();
    m_hud.Terminate();
    // The camera keeps a pointer to the table, which must not outlast the tables' termination.
    m_camera.SetTable(nullptr);
}

void GameStateTable::Update(StateContext& context)
{
    // The camera goes first, so a mode that is set during this step's play gets its first update
    // in the next one.
    m_camera.Update();
    GameStatePlay::Update(context);
}

void GameStateTable::SetGameState(GameContext::EGameState state)
{
    // Read before the base changes the state; PLAYSTATE_PLAYING needs it to tell a fresh start
    // from the end of a pause.
    const GameContext::EGameState previous = m_gameContext.GetGameState();
    GameStatePlay::SetGameState(state);

    switch (state)
    {
    case GameContext::PLAYSTATE_INTRO:
    case GameContext::PLAYSTATE_NONE:
        m_camera.SetCameraState(TableCamera::CAMSTATE_NONE);
        break;
    case GameContext::PLAYSTATE_FLYBY:
        // The referee's AwardEndBonuses disables the queue of a table that was won, so a further
        // attempt has to enable it again.
        m_currentTable->GetTableActiveQueue().SetEnabled(true);
        m_camera.SetCameraState(TableCamera::CAMSTATE_TABLEPREVIEW);
        m_prompt.Show(kPromptLayout);
        break;
    case GameContext::PLAYSTATE_321GO:
        m_camera.GlideHome(kGlideToCannonSeconds);
        break;
    case GameContext::PLAYSTATE_PLAYING:
        m_camera.SetCameraState(TableCamera::CAMSTATE_INGAME);
        // After a pause the same turn goes on, so its running animations are left alone.
        if (previous != GameContext::PLAYSTATE_PAUSED)
            m_currentTable->StopManualAnimations();
        break;
    case GameContext::PLAYSTATE_PAUSED:
        FadeDown();
        break;
    case GameContext::PLAYSTATE_RESULTS:
        m_camera.SetCameraState(TableCamera::CAMSTATE_NONE);
        ShowResults();
        break;
    case GameContext::PLAYSTATE_FAILED:
        // The popup waits for the fade, although the state has already changed.
        FadeDownThen([this] { ShowFailure(); });
        break;
    }
}

/// Sets both tables up for a first attempt or a further one.
void GameStateTable::ResetGame()
{
    // The second table is reset here too, because StartNextPlayer switches to it without a reset.
    for (Table& table : m_tables)
    {
        table.ResetTable();
        if (m_mode == GAMEMODE_LETTERS)
            table.ShowAllLetters();
    }
    m_results.fill(TABLERESULT_UNDECIDED);
    // Comes before the letters and the music, which both read m_currentTable.
    SetCurrentPlayer(0);
    ResetLetters();
    RestartMusic(m_currentTable->GetTheme());
}

/// A lone player's HUD starts with the letters that were collected on the theme's other tables.
void GameStateTable::ResetLetters()
{
    GameManager& manager = GameManager::GetInstance();
    const bool showsProgress = m_mode != GAMEMODE_LETTERS && manager.GetNumPlayers() == 1;

    m_hud.Reset();
    for (int i = 0; i < kNumLetters; ++i)
    {
        const auto letter = static_cast<ELetterType>(i);
        m_gameContext.SetLetterCollected(letter, false);
        if (showsProgress && manager.GetProgressionManager().IsLetterCollected(GetPlace().theme, letter, m_mode))
            m_hud.SetLetterLit(letter);
    }
    // Comes last, so that a letter on this table is unlit even if the profile has it: with letters
    // 0 and 1 saved and letter 1 lying here, only letter 0 stays lit.
    for (const auto& letter : m_currentTable->ObjectsOfKind<GameObjectCollectableLetter>())
        m_hud.SetLetterUnlit(letter.GetLetterType());
}

// The number indexes m_tables unchecked, so it must be below kMaxPlayers. The game manager
// switches along with the table, because the referee adds its bonuses to whatever score is current
// there.
void GameStateTable::SetCurrentPlayer(int player)
{
    EffectManager::GetInstance().StopAll();
    GameManager::GetInstance().SwitchPlayer(player);
    m_currentTable = &m_tables[player];
    m_camera.SetTable(m_currentTable);
    m_controls.StartTurn(*m_currentTable);
    m_referee.StartTurn(*m_currentTable, m_mode);
}

/// The first fly-by of an attempt, for which the cups snap their flaps.
void GameStateTable::StartFlyBy()
{
    FadeUp();
    SetGameState(GameContext::PLAYSTATE_FLYBY);
    for (GameObjectCupHolder& cup : m_currentTable->ObjectsOfKind<GameObjectCupHolder>())
        cup.SetConstantAnimation(true);
}

void GameStateTable::UpdateFlyBy()
{
    // SetGameState starts with the table preview. Whenever the camera has come back to
    // CAMSTATE_NONE, the fly-by is started, until Start is released.
    if (m_camera.GetCameraState() == TableCamera::CAMSTATE_NONE)
        m_camera.SetCameraState(TableCamera::CAMSTATE_FLYBY);
    if (WasStartReleased())
        SetGameState(GameContext::PLAYSTATE_321GO);
    UpdateTable();
}

void GameStateTable::UpdatePlaying(const Controller& remote)
{
    // Gives the player the normal view back once another camera movement has ended.
    if (m_camera.GetCameraState() == TableCamera::CAMSTATE_NONE)
        m_camera.SetCameraState(TableCamera::CAMSTATE_INGAME);

    // Once the goal is reached, the player only watches the closing captions.
    const bool frozen = m_referee.GetResult() == TABLERESULT_NOMEDAL;
    m_controls.Update(remote, m_gameContext.GetTimeDeltaSeconds(), frozen);

    // The referee's answer is the one from the last step. Once it is a reached goal, pausing is
    // refused as well, so the closing captions run through.
    const bool pausing = !frozen && remote.IsActionReleased(ACTIONTYPE_PAUSE);
    if (pausing)
    {
        SetGameState(GameContext::PLAYSTATE_PAUSED);
        PlaySound(SOUND_PAUSE);
        // Drops the power of a shot that was being prepared when the game was paused.
        m_currentTable->GetCannon().SetPower(0.0f, false);
    }

    UpdateTable();
    // The referee is not asked in the step that pauses, since FinishTurn could otherwise replace
    // the paused state at once.
    if (!pausing && m_referee.UpdateTableStatus() == TableReferee::TABLESTATUS_FINISHED)
        FinishTurn();
    // FinishTurn may have moved m_currentTable on to the next player, in which case it is that
    // player's table that is asked.
    if (m_currentTable->GetCameraState() == Table::CAMERAREQUEST_WATCH)
        m_camera.SetCameraState(TableCamera::CAMSTATE_WATCHING);
}

void GameStateTable::Resume()
{
    m_controls.ResetCannonTimer();
    GameStatePlay::Resume();
    // Undoes the fade that began with the pause.
    FadeUp();
}

void GameStateTable::FinishTurn()
{
    for (const auto& letter : m_currentTable->ObjectsOfKind<GameObjectCollectableLetter>())
    {
        if (letter.IsCollected() && m_mode != GAMEMODE_LETTERS)
            m_gameContext.SetLetterCollected(letter.GetLetterType(), true);
    }

    const GameManager& manager = GameManager::GetInstance();
    const bool won = m_referee.GetResult() == TABLERESULT_NOMEDAL;
    const TableGrade grade = GetGrade(manager.GetPlayer());
    // A win is stored as its medal, one step above bronze if one objective is met, and a loss as
    // the referee's reason. This must happen before StartNextPlayer, which changes the current
    // player and clears the referee's result.
    m_results[manager.GetPlayer()] = won ? grade.GetResult() : m_referee.GetResult();
    if (won)
        UnlockNextLevel(grade);

    if (IsAnotherPlayerWaiting())
    {
        StartNextPlayer();
    }
    else if (won)
    {
        FadeDownThen([this] {
            SetGameState(GameContext::PLAYSTATE_RESULTS);
            FadeUp();
        });
    }
    else
    {
        // Two players go on to a shared results screen even if the last turn was lost; the failure
        // popup is for a lone player.
        SetGameState(manager.GetNumPlayers() > 1 ? GameContext::PLAYSTATE_RESULTS : GameContext::PLAYSTATE_FAILED);
    }
}

/// Letters are only kept from an attempt in which the table was won.
void GameStateTable::UnlockNextLevel(const TableGrade& grade)
{
    ProgressionManager& profile = GameManager::GetInstance().GetProgressionManager();
    // Also opens the table after this one.
    RecordMedal(profile, m_mode, GetPlace(), grade);
    for (int i = 0; i < kNumLetters; ++i)
    {
        const auto letter = static_cast<ELetterType>(i);
        // ResetLetters clears these flags for each attempt, and FinishTurn sets none of them in
        // GAMEMODE_LETTERS.
        if (m_gameContext.GetLetterCollected(letter))
            profile.SetLetterCollected(GetPlace().theme, letter, m_mode);
    }
}

void GameStateTable::StartNextPlayer()
{
    // Clears the first player's effects and moves the camera, controls and referee over before the
    // new fly-by begins.
    SetCurrentPlayer(GameManager::GetInstance().GetPlayer() + 1);
    AnimationSystem::GetInstance().StopAll();
    m_hud.Reset();
    SetGameState(GameContext::PLAYSTATE_FLYBY);
}

// Works for either player at any time, because the table and the score are both looked up by
// number.
TableGrade GameStateTable::GetGrade(int player) const
{
    return GradeTable(m_tables[player], m_mode, GameManager::GetInstance().GetTableScore(player).GetPoints());
}

void GameStateTable::Render(GFX::Renderer& renderer)
{
    // The pointer goes under the table: in play, it is the cannon that shows where the player is aiming.
    GameState::Render(renderer);
    if (m_gameContext.GetGameState() == GameContext::PLAYSTATE_INTRO)
        return;

    RenderTable(renderer);
    m_prompt.Render(renderer);
    RenderHud(renderer);
    EffectManager::GetInstance().RenderID(renderer, GAMEEFFECT_SCREEN);
}

void GameStateTable::RenderTable(GFX::Renderer& renderer)
{
    renderer.SetCamera(&m_camera.GetCamera());
    m_currentTable->Render(renderer);
    m_currentTable->GetHopper().RenderText(renderer);
    // The prompt and the HUD that follow must not be drawn through the table's camera.
    renderer.SetCamera(nullptr);
}

void GameStateTable::RenderHud(GFX::Renderer& renderer)
{
    m_hud.Render(renderer);
    // Without the font only the score and the clock are left out; the HUD itself has been drawn.
    const GFX::BMFont* font = FindFont("LargeFont");
    if (!font)
        return;

    GFX::BMFont::Style style{
        .scaleX = kHudTextScale, .scaleY = kHudTextScale, .vertical = GFX::BMFont::VJUSTIFY_BOTTOM};
    const int points = GameManager::GetInstance().GetCurrentTableScore().GetPoints();
    font->Render(kScorePosition, FormatText(L"%d", points), renderer, style);

    // The score is drawn with the style's default alignment, so this may only change after it.
    style.horizontal = GFX::BMFont::HJUSTIFY_LEFT;
    font->Render(kClockPosition, Helper_FormatClock(m_currentTable->GetTimeElapsed()), renderer, style);
}

/*
 * Lists the levels of the game, names them, opens them and records how a player fares. Start has
 * to succeed before Play, because Play reads the table from the state that is then running. The
 * player is a callback without arguments that plays the turn and returns its result; the figures
 * around it are gathered before and after that call.
 */
#include "Tools/Autoplay/Level.h"

#include "Game/GameManager.h"
#include "Play/GameStateMinigame.h"
#include "Play/GameStateTable.h"
#include "Tools/Playtest/Navigator.h"

namespace
{
constexpr EGameMode kTableModes[] = {GAMEMODE_ARCADE, GAMEMODE_LETTERS, GAMEMODE_GRANDMASTER, GAMEMODE_DESTROYITEMS};

std::string GetModeName(EGameMode mode)
{
    if (mode == GAMEMODE_MINIGAME)
        return "MINIGAME";
    // The number is the enumerator's value, so renumbering EGameMode would change level names and
    // the filters that select them.
    return mode == GAMEMODE_ARCADE ? "ARCADE" : "CH" + std::to_string(mode);
}

const Table& GetTable()
{
    return StateMachine::GetInstance().GetGameState<GameStateTable>().GetCurrentTable();
}

Level::Record PlayTable(const Level::Player& player)
{
    const Table& table = GetTable();
    // Read before the turn, as playing empties the hopper.
    const int beansGiven = table.GetHopper().GetBeansRemaining();
    // Initialisers run in the order written, so player() finishes the turn before the beans used,
    // score and time are read. `result` has to stay first.
    return {.result = player(),
            .beansUsed = table.GetNumBeansUsed(),
            .score = GameManager::GetInstance().GetCurrentTableScore().GetPoints(),
            .seconds = table.GetTimeElapsed().TimeInSecondsAsInt(),
            .beansGiven = beansGiven,
            .scoreTarget = table.GetTableParameters().GetScoreNeeded(),
            .secondsTarget = table.GetTableParameters().GetTableTime().TimeInSecondsAsInt()};
}

Level::Record PlayMinigame(const Console::Host& host, const Level::Player& player)
{
    const auto& table = StateMachine::GetInstance().GetGameState<GameStateMinigame>().GetCurrentTable();
    const Console::Ticks start = host.GetTime();
    // Here too the player runs first. Beans used and beans given are both the number at the start,
    // and the score is the number of beans grabbed. Seconds are host time with the fraction
    // dropped, so 12.9 becomes 12. There is no time target, so secondsTarget keeps its default.
    return {.result = player(),
            .beansUsed = table.GetNumMiniGameBeansAtStart(),
            .score = table.GetNumBeansGrabbed(),
            .seconds = static_cast<int>((host.GetTime() - start) / std::chrono::seconds(1)),
            .beansGiven = table.GetNumMiniGameBeansAtStart(),
            .scoreTarget = table.GetMinigameParameters().gold};
}
} // namespace

std::vector<Level> Level::ListAll()
{
    std::vector<Level> levels;
    for (const EGameMode mode : kTableModes)
        for (int theme = 0; theme < kNumThemes; ++theme)
            for (int number = 0; number < kTablesPerTheme; ++number)
                levels.push_back({mode, static_cast<ETableTheme>(theme), number});
    // One minigame for each theme, after all the tables; its number is always 0.
    for (int theme = 0; theme < kNumThemes; ++theme)
        levels.push_back({GAMEMODE_MINIGAME, static_cast<ETableTheme>(theme), 0});
    return levels;
}

std::string Level::GetName() const
{
    const std::string themeName = GameObjectTableBase::GetThemeName(theme);
    if (mode == GAMEMODE_MINIGAME)
        return GetModeName(mode) + '/' + themeName;
    // Numbers count from 0 in the code and from 1 in names. The first arcade table of a theme T is
    // "T/1", and the first in another table mode is "T/CHn_1", with n the mode's value.
    return themeName + '/' + (mode == GAMEMODE_ARCADE ? "" : GetModeName(mode) + '_') + std::to_string(number + 1);
}

bool Level::Matches(std::string_view filter) const
{
    const std::string themeName = GameObjectTableBase::GetThemeName(theme);
    // Whole strings are compared, so "T/1" does not select "T/10". A theme alone selects its
    // tables in all modes and its minigame. "T/ARCADE" selects the arcade tables of T, although
    // their names leave out the mode.
    return filter == GetName() || filter == themeName || filter == GetModeName(mode) ||
           filter == themeName + '/' + GetModeName(mode);
}

// Leaves the game with play under way, or returns false at the first step that fails. The table is
// looked at only after OpenTable has succeeded, since there is no current one to ask before that.
bool Level::Start(Playtest& game) const
{
    Navigator navigator(game);
    if (mode == GAMEMODE_MINIGAME)
        return navigator.OpenMinigame(theme) && navigator.StartPlay();

    // The game takes a table whose files are missing for an empty one, on which only the cannon stands.
    return navigator.OpenTable(mode, theme, number) && GetTable().GetNumGameObjects() > 1 && navigator.StartPlay();
}

Level::Record Level::Play(Playtest& game, const Player& player) const
{
    return mode == GAMEMODE_MINIGAME ? PlayMinigame(game.GetHost(), player) : PlayTable(player);
}

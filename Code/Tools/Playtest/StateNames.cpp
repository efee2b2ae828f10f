/*
 * Translates between states and their names through one table, where a name's position is the
 * state's numeric value. Both directions rely on that order.
 */
#include "Tools/Playtest/StateNames.h"

#include <algorithm>
#include <array>

namespace
{
// Keep this in the enum's order: a swapped pair would still compile but give wrong names.
constexpr auto kNames = std::to_array<std::string_view>({
    "GAMESTATE_SPLASH",
    "GAMESTATE_TITLE",
    "GAMESTATE_MENU",
    "GAMESTATE_TABLE",
    "GAMESTATE_MINIGAME",
    "GAMESTATE_OPTIONS",
    "GAMESTATE_MENUMULTIPLAYER",
    "GAMESTATE_MENUCHALLENGE",
    "GAMESTATE_MINIGAMESELECT",
    "GAMESTATE_PROFILELOAD",
    "GAMESTATE_PROFILESAVE",
    "GAMESTATE_LOADING",
    "GAMESTATE_LANGUAGESELECT",
    "GAMESTATE_SOUNDANDMUSIC",
    "GAMESTATE_CREDITS",
    "GAMESTATE_PROFILECREATE",
    "GAMESTATE_PROFILESELECT",
    "GAMESTATE_OBJECTIVES",
    "GAMESTATE_TABLERESULTS",
    "GAMESTATE_THEMERESULTS",
    "GAMESTATE_ENDOFMODE",
    "GAMESTATE_FAILEDPOPUP",
    "GAMESTATE_PAUSEMENU",
    "GAMESTATE_MINIGAMEOBJECTIVES",
    "GAMESTATE_MINIGAMERESULTS",
    "GAMESTATE_MULTIPLAYERRESULTS",
    "GAMESTATE_MINIGAMEPAUSE",
    "GAMESTATE_MINIGAMEMULTIPLAYERRESULTS",
    "GAMESTATE_YESNOPOPUP",
    "GAMESTATE_EXIT",
    "GAMESTATE_NONE",
});
// Checks the count only: 31 names need GAMESTATE_NONE to be 30.
static_assert(kNames.size() == GAMESTATE_NONE + 1);
} // namespace

std::string_view GetStateName(EGameState state)
{
    return kNames[state];
}

// Matches the full name, case included; "GAMESTATE_MENU" is found at index 2 and becomes the state
// with value 2.
std::optional<EGameState> FindState(std::string_view name)
{
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end())
        return std::nullopt;
    return static_cast<EGameState>(found - kNames.begin());
}

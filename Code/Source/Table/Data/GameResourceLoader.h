/// Reads the game's text data files: the lists of textures, and the descriptions of tables and minigames.
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Text/TextParser.h"
#include "Game/GameEnums.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class GameObjectTableBase;
class GameObjectTableMinigame;
class ResInfoTexture;

/// No file can stop a reader: what it does not understand it reports and passes over.
class GameResourceLoader : public Singleton<GameResourceLoader>
{
public:
    enum EState : int
    {
        LOADERSTATE_IDLE,
        LOADERSTATE_LOADING,
    };

    void LoadFonts();

    /// Begins a list of textures, which `Update` then loads one at a time so that a loading screen can keep moving.
    void LoadResourceFile(std::string_view path);
    void Update();
    EState GetState() const { return m_listParser ? LOADERSTATE_LOADING : LOADERSTATE_IDLE; }

    /// Loads one texture and registers it. A file that gives no picture registers nothing.
    void LoadTexture(const ResInfoTexture& info);

    /// Sets the table's targets and first bonus, then initialises its hopper and fills it. Empty data gives defaults.
    void LoadTableParamsFile(std::span<const std::uint8_t> data, GameObjectTableBase& table, EGameMode mode);

    /// Adds the file's objects to the table, in order.
    void LoadObjectsFile(std::span<const std::uint8_t> data, GameObjectTableBase& table);

    /// Gives a minigame its parameters, its launch schedule and the beans to launch.
    void LoadMinigameObjectsFile(std::string_view path, GameObjectTableMinigame& table);
    void LoadMinigameObjects(std::span<const std::uint8_t> data, GameObjectTableMinigame& table);

private:
    void UpdateLoadingResources(Parser& list);

    std::vector<std::uint8_t> m_list;
    std::optional<TextParser> m_listParser;
};

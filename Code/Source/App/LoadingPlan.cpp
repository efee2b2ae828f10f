/*
 * Turns a target state into the ordered list of steps that loads its sounds, textures and data.
 * `PlanLoading` picks the plan, and the helpers above it append steps but load nothing themselves:
 * the work happens when the caller takes each step. Order matters, since a `ClearTextures` step
 * has to come before the steps that load new ones.
 */
#include "App/LoadingPlan.h"

#include "Engine/Resources/ResourceFactory.h"
#include "Engine/Resources/ResourceManager.h"
#include "Engine/Sound/SoundSample.h"
#include "Engine/Sound/SoundSystem.h"
#include "Game/GameManager.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"
#include "Play/GameStateMinigame.h"
#include "Play/GameStateTable.h"
#include "Table/Data/GameResourceLoader.h"
#include "Table/GameObjectTableBase.h"

#include <string>

namespace
{
constexpr const char* kFrontEndList = "DATA\\FRONTEND\\RESOURCES.TXT";

constexpr int kTileColumns = 4;
constexpr int kScreenTileRows = 3;
constexpr int kTableTileRows = 5;

/// In the order of their files, HUDMASK1 to HUDMASK4.
constexpr std::array kHudMaskIds = {"HUDMASK_HOPPER_TOP", "HUDMASK_HOPPER_BOTTOM", "HUDMASK_DISPENSEDBEAN",
                                    "HUDMASK_HOPPER_MIDDLE"};

void InitialiseSound()
{
    for (int sample = 0; sample < kNumSounds; ++sample)
    {
        const int number = sample + 1;
        const std::string path =
            std::string("DATA\\SOUND\\SFX_") + (number < 10 ? "0" : "") + std::to_string(number) + ".DSP";
        SoundSystem::GetInstance().AddSample(ResourceFactory::GetInstance().CreateSoundSample(path, sample, nullptr));
    }
}

void ClearTextures()
{
    ResourceManager::GetInstance().ClearAllTextures();
}

LoadingStep LoadList(const std::string& path)
{
    // The path is captured by value because the step runs after the caller's string is gone.
    return [path] { GameResourceLoader::GetInstance().LoadResourceFile(path); };
}

// Yields the texture alternative of the step, a description of what to load rather than a function
// to call.
LoadingStep LoadTexture(const std::string& pathWithoutExtension, const std::string& id)
{
    return ResInfoTexture(pathWithoutExtension + ".TGA", id, POOLID_DEFAULT);
}

/// The file of tile NAME_column_row is the prefix and that id.
void AddTiles(LoadingPlan& plan, const std::string& pathPrefix, const std::string& name, int rows)
{
    // Goes down each column before the next: with 3 rows, NAME_0_0, NAME_0_1, NAME_0_2, then
    // NAME_1_0, 12 steps in all.
    for (int column = 0; column < kTileColumns; ++column)
    {
        for (int row = 0; row < rows; ++row)
        {
            const std::string id = name + '_' + std::to_string(column) + '_' + std::to_string(row);
            plan.push_back(LoadTexture(pathPrefix + id, id));
        }
    }
}

void AddBriefingTextures(LoadingPlan& plan, EGameMode mode)
{
    // The variant changes the file name but not the id, so OBJECTIVES_0_0 is the id in either
    // case. This is why a change of mode alone calls for new textures.
    const std::string variant = IsTimedMode(mode) ? "ZWLET" : "";
    AddTiles(plan, "DATA\\FRONTEND\\OBJECTIVES\\" + variant, "OBJECTIVES", kScreenTileRows);
    AddTiles(plan, "DATA\\FRONTEND\\RESULTS\\" + variant, "RESULTS", kScreenTileRows);
}

void AddThemeTextures(LoadingPlan& plan, ETableTheme theme)
{
    const std::string folder =
        std::string("DATA\\TABLES\\") + GameObjectTableBase::GetThemeName(theme) + "\\BACKGROUND\\";
    // Not a case for `AddTiles`, as file and id differ: HUD_TABLE_0_0 is loaded as TABLEHUD_0.
    for (int column = 0; column < kTileColumns; ++column)
        plan.push_back(
            LoadTexture(folder + "HUD_TABLE_" + std::to_string(column) + "_0", "TABLEHUD_" + std::to_string(column)));
    for (std::size_t mask = 0; mask < kHudMaskIds.size(); ++mask)
        plan.push_back(LoadTexture(folder + "HUDMASK" + std::to_string(mask + 1), kHudMaskIds[mask]));
    AddTiles(plan, folder, "TABLE", kTableTileRows);
}

/// Another table of the same mode and theme needs no new textures.
bool AreTexturesLoaded(const GameManager& manager)
{
    return manager.GetGameMode() == manager.GetPreviousGameMode() &&
           manager.GetTableTheme() == manager.GetPreviousTableTheme();
}

LoadingPlan PlanTable(const GameManager& manager, GameStateTable& state)
{
    LoadingPlan plan;
    // With new textures the plan has 55 steps: 2 here, 24 for the briefing, 28 for the theme and
    // the table data. Otherwise only the table data is left.
    if (!AreTexturesLoaded(manager))
    {
        plan = {ClearTextures, LoadList("DATA\\OBJECTS\\OBJECTRESOURCES.TXT")};
        AddBriefingTextures(plan, manager.GetGameMode());
        AddThemeTextures(plan, manager.GetTableTheme());
    }
    // Mode, theme and number are read when the step runs, while the texture paths were fixed at
    // planning, so the manager's choice must not change in between. The state must outlive the
    // plan.
    plan.emplace_back(
        [&] { state.LoadTableData(manager.GetGameMode(), manager.GetTableTheme(), manager.GetTableNumber()); });
    return plan;
}

LoadingPlan PlanMinigame(const GameManager& manager, GameStateMinigame& state)
{
    LoadingPlan plan;
    if (!AreTexturesLoaded(manager))
    {
        // Needed only while planning, since `LoadList` keeps its own copy of the finished path.
        const std::string theme = GameObjectTableBase::GetThemeName(manager.GetTableTheme());
        plan = {ClearTextures, LoadList("DATA\\MINIGAME\\MINIGAMERESOURCES.TXT"),
                LoadList("DATA\\FRONTEND\\MINIGAME_FE.TXT"), LoadList("DATA\\MINIGAME\\" + theme + "\\RESOURCES.TXT")};
    }
    plan.emplace_back([&] { state.LoadMinigameData(manager.GetTableTheme()); });
    return plan;
}
} // namespace

LoadingPlan PlanLoading(EGameState target, StateMachine& machine)
{
    GameManager& manager = GameManager::GetInstance();
    switch (target)
    {
    case GAMESTATE_SPLASH:
        return {InitialiseSound, LoadList("DATA\\FRONTEND\\SPLASH\\RESOURCES.TXT")};
    case GAMESTATE_TABLE:
        return PlanTable(manager, machine.GetGameState<GameStateTable>());
    case GAMESTATE_MINIGAME:
        return PlanMinigame(manager, machine.GetGameState<GameStateMinigame>());
    case GAMESTATE_MENU:
    case GAMESTATE_MINIGAMESELECT:
    case GAMESTATE_PROFILESELECT:
        // `manager` refers to the singleton, so the last step still reaches it after this function
        // has returned.
        return {ClearTextures, LoadList(kFrontEndList), [&] { manager.InvalidateGameMode(); }};
    case GAMESTATE_MENUCHALLENGE:
        return {ClearTextures, LoadList(kFrontEndList)};
    default:
        // An empty plan: the other states have nothing to load here.
        return {};
    }
}

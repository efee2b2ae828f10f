/*
 * Supplies the menu tests with a save device that keeps its one file in memory, and with a fixture
 * that creates the menu states, hands that device to the profile load and save screens and starts
 * it off with a generated save.
 */
#include "Tests/FrontEnd/Fixtures/MenuTest.h"

#include "FrontEnd/Menus/GameStateCredits.h"
#include "FrontEnd/Menus/GameStateLanguageSelect.h"
#include "FrontEnd/Menus/GameStateMenu.h"
#include "FrontEnd/Menus/GameStateMenuChallenge.h"
#include "FrontEnd/Menus/GameStateMenuMultiplayer.h"
#include "FrontEnd/Menus/GameStateMinigameSelect.h"
#include "FrontEnd/Menus/GameStateOptions.h"
#include "FrontEnd/Menus/GameStateSoundAndMusic.h"
#include "FrontEnd/Menus/GameStateSplash.h"
#include "FrontEnd/Menus/GameStateTitle.h"
#include "FrontEnd/Profiles/GameStateProfileCreate.h"
#include "FrontEnd/Profiles/GameStateProfileLoad.h"
#include "FrontEnd/Profiles/GameStateProfileSave.h"
#include "FrontEnd/Profiles/GameStateProfileSelect.h"

#include <algorithm>

// With transferError set, nothing is copied or counted, so file keeps its former content. The data
// must be no longer than file.bytes.
bool MemorySaveDevice::WriteFile(std::string_view /*name*/, std::span<const std::uint8_t> data)
{
    if (!Finish(transferError))
        return false;
    std::ranges::copy(data, file.bytes.begin());
    ++numWrites;
    return true;
}

bool MemorySaveDevice::ReadFile(std::string_view /*name*/, std::span<std::uint8_t> data)
{
    if (!Finish(transferError))
        return false;
    // Copies the whole of file.bytes, so data must have room for all of it.
    std::ranges::copy(file.bytes, data.begin());
    return true;
}

bool MemorySaveDevice::Finish(EDeviceError error)
{
    // The device turns ready after a failure too; only the last error and the result tell the
    // difference.
    SetDeviceState(DEVICESTATE_READY);
    SetLastError(error);
    return error == DEVICEERROR_NONE;
}

MenuTest::MenuTest()
{
    CreateStates<GameStateSplash, GameStateTitle, GameStateMenu, GameStateMenuMultiplayer, GameStateMenuChallenge,
                 GameStateMinigameSelect, GameStateOptions, GameStateSoundAndMusic, GameStateCredits,
                 GameStateLanguageSelect, GameStateProfileLoad, GameStateProfileSave, GameStateProfileSelect,
                 GameStateProfileCreate, GameStateYESNOPopup, IdleState<GAMESTATE_LOADING>>();
    Get<GameStateProfileLoad>().SetSaveDevice(m_storage);
    Get<GameStateProfileSave>().SetSaveDevice(m_storage);
    m_manager.ApplyOptions();
    m_storage.file = Helper_GenerateGameSave();
}

ProgressionManager& MenuTest::AddProfile(int slot, std::wstring_view name)
{
    // The slot stays active afterwards, so the profile added last is the one in use.
    m_manager.SetActiveProfile(slot);
    m_manager.GetProgressionManager().SetPlayerName(name);
    return m_manager.GetProgressionManager();
}

void MenuTest::WaitForSave()
{
    EXPECT_EQ(GetState(), GAMESTATE_PROFILESAVE);
    Step(kSaveSteps);
    Settle();
}

void MenuTest::ExpectMoves(std::initializer_list<std::pair<EActionType, int>> moves)
{
    for (int move = 0; const auto& [button, index] : moves)
    {
        // A press starts from where the last one left the highlight, so one wrong move can fail
        // those after it.
        Press({button});
        EXPECT_EQ(GetHighlightedIndex(), index) << "move " << move;
        ++move;
    }
}

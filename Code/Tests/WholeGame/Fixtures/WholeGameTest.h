/// A test that runs the real program, with the real disc and a save folder of its own, through the remote.
#pragma once

#include "Game/ProgressionManager.h"
#include "Game/SaveFile.h"
#include "Tools/Common/HostFiles.h"
#include "Tools/Common/TemporaryFolder.h"
#include "Tools/Playtest/Navigator.h"
#include "Tools/Playtest/StateNames.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <set>

/// Fails the test, naming the screen that the game is on, unless a step of the navigator succeeds.
#define ASSERT_GETS_THERE(step) ASSERT_TRUE(step) << "the game is at " << GetStateName(Playtest::GetState())

/// Unless a test expects otherwise, the game must end it having missed no file, texture or font.
class WholeGameTest : public testing::Test
{
protected:
    void TearDown() override { ExpectNothingMissed(); }

    /// Switches the console on. A process can do that once.
    void SwitchOn();
    /// Switches on with a saved profile, and chooses it.
    bool StartAtMenu(const ProgressionManager& profile = Navigator::MakeOpenProfile());

    /// Runs the steps in a copy of this process, which shares only the save folder with it: for a second run of the
    /// game, or for several futures of one run. Failures in there fail the test.
    void InOwnProcess(const std::function<void()>& steps);

    Playtest& Game() { return *m_game; }
    Navigator Go() { return Navigator(*m_game); }
    void Click(Spots::Spot spot) { m_game->Click(spot.x, spot.y); }
    /// From the profile chooser, into an empty slot and on.
    bool CreateProfile(int slot, EGameState leadsTo = GAMESTATE_MENU);
    /// Charges the cannon for so many frames while pointing at x, fires, and gives the bean time to fly.
    void Shoot(int x, int chargeFrames);

    std::filesystem::path GetSavePath() const { return m_options.saveFolder / Helper_GetGameSaveFilename(); }
    SaveFile ReadSave() const;

    TemporaryFolder m_folder;
    Playtest::Options m_options{.saveFolder = m_folder.GetPath() / "save"};
    bool m_discIsWhole = true;
    /// The states that have been current at the end of a frame.
    std::set<EGameState> m_visited;

private:
    void ExpectNothingMissed();

    std::optional<Playtest> m_game;
};

/*
 * Starts the game, forks copies of the test process, and turns the fixture's short steps into
 * clicks and held buttons. A forked child inherits the game as it stands, plays on alone, and
 * hands back only its exit status and what it wrote to the save folder.
 */
#include "Tests/WholeGame/Fixtures/WholeGameTest.h"

#include "Console/WPAD.h"
#include "Engine/Resources/ResourceManager.h"

#include <sys/wait.h>
#include <unistd.h>

void WholeGameTest::SwitchOn()
{
    m_game.emplace(m_options);
    m_game->SetFrameObserver([this] { m_visited.insert(Playtest::GetState()); });
}

bool WholeGameTest::StartAtMenu(const ProgressionManager& profile)
{
    Navigator::PrepareSave(m_options.saveFolder, profile);
    SwitchOn();
    return Go().GoToMenu();
}

void WholeGameTest::InOwnProcess(const std::function<void()>& steps)
{
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        steps();
        ExpectNothingMissed();
        std::fflush(nullptr);
        // Leaves without returning into the test runner, which the child has a copy of; the exit
        // code carries its failures.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has a nonzero status too.
    ASSERT_EQ(status, 0) << "the other process failed";
}

bool WholeGameTest::CreateProfile(int slot, EGameState leadsTo)
{
    if (!Go().Choose(Spots::OnProfileSlot(slot), GAMESTATE_YESNOPOPUP) ||
        !Go().Choose(Spots::kYes, GAMESTATE_PROFILECREATE))
        return false;
    Click(Spots::kKeyZ);
    return Go().Choose(Spots::kForward, leadsTo);
}

void WholeGameTest::Shoot(int x, int chargeFrames)
{
    constexpr int kFlightFrames = 240;
    m_game->Point(x, Spots::kMiddle.y);
    m_game->Hold(WPAD_A);
    m_game->Frames(chargeFrames);
    m_game->Release(WPAD_A);
    m_game->Frames(kFlightFrames);
}

SaveFile WholeGameTest::ReadSave() const
{
    SaveFile image;
    const std::vector<std::uint8_t> file = ReadHostFile(GetSavePath());
    // A short file fills only the front of the image, and a long one is cut.
    std::copy_n(file.begin(), std::min(file.size(), image.bytes.size()), image.bytes.begin());
    return image;
}

void WholeGameTest::ExpectNothingMissed()
{
    // Empty when only children have switched on.
    if (!m_game || !m_discIsWhole)
        return;
    EXPECT_THAT(m_game->GetHost().GetReports(), testing::IsEmpty());
    EXPECT_THAT(ResourceManager::GetInstance().GetMissedIds(), testing::IsEmpty());
}

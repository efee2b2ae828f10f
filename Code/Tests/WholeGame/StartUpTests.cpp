/*
 * Runs the whole program from power-on and checks its start-up, texts, timing, loading, endings
 * and behaviour without a disc. A test drives the game, lets frames pass, and then reads the
 * outcome from the game's singletons, the captured picture or the save file. Waits are counted in
 * frames, 60 to a second of game time, so 60 * 60 is a minute. Six tests begin with StartAtMenu;
 * the two about languages switch on and wait by themselves.
 */
#include "App/Game.h"
#include "Console/DVD.h"
#include "Console/WPAD.h"
#include "Engine/Platform/HomeMenu_WII.h"
#include "Engine/Resources/ResourceManager.h"
#include "Engine/Sound/SoundSystem.h"
#include "Game/GameManager.h"
#include "Game/LanguageStrings.h"
#include "Game/StateMachine.h"
#include "Tests/WholeGame/Fixtures/WholeGameTest.h"

namespace
{
using Program = WholeGameTest;

Time GetGameClock()
{
    return StateMachine::GetInstance().GetStateContext().total;
}

int CountTextures()
{
    return ResourceManager::GetInstance().GetNumTextures();
}

TEST_F(Program, ReachesTheTitleByItselfInEveryConsoleLanguageAndWritesItsFirstSave)
{
    // Where the save keeps the language, as the value of its ELanguages enumerator.
    constexpr std::size_t kLanguageByte = 15;
    // Dutch and Japanese stand for the console languages that have to fall back to English.
    const std::pair<ESCLanguage, ELanguages> cases[] = {
        {SC_LANGUAGE_ENGLISH, LANGUAGES_ENGLISH}, {SC_LANGUAGE_GERMAN, LANGUAGES_GERMAN},
        {SC_LANGUAGE_FRENCH, LANGUAGES_FRENCH},   {SC_LANGUAGE_SPANISH, LANGUAGES_SPANISH},
        {SC_LANGUAGE_ITALIAN, LANGUAGES_ITALIAN}, {SC_LANGUAGE_DUTCH, LANGUAGES_ENGLISH},
        {SC_LANGUAGE_JAPANESE, LANGUAGES_ENGLISH}};
    for (const auto& languages : cases)
    {
        // Without this, the second language would start with the save of the first, and no first
        // save would be written.
        std::filesystem::remove_all(m_options.saveFolder);
        m_options.language = languages.first;
        InOwnProcess([&] {
            SwitchOn();
            ASSERT_GETS_THERE(Game().Until(GAMESTATE_TITLE, 60 * 60));
            // ElementsAre wants exactly these states in this order, so an extra or a skipped one
            // fails too.
            EXPECT_THAT(m_visited, testing::ElementsAre(GAMESTATE_SPLASH, GAMESTATE_TITLE, GAMESTATE_PROFILELOAD,
                                                        GAMESTATE_LOADING, GAMESTATE_NONE));
            EXPECT_EQ(Language::GetInstance().GetCurrentLanguage(), languages.second);
        });
        EXPECT_TRUE(ReadSave().HasValidCrc());
        EXPECT_EQ(ReadSave().bytes[kLanguageByte], languages.second);
    }
}

TEST_F(Program, HasEveryTextInEveryLanguage)
{
    SwitchOn();
    ASSERT_GETS_THERE(Game().Until(GAMESTATE_LOADING, 60 * 60));

    // The list of texts is expanded here with macros of our own, so a new text is checked without
    // a change to this test. Of a run of texts only the first id is taken.
    constexpr ELanguageStrings kIds[] = {
#define ZW_TEXT(name, id) TEXT_##name,
#define ZW_TEXT_RUN(name, first, count) TEXT_##name##_FIRST,
#include "Game/LanguageStrings.def"
    };
    for (const ELanguages language : kGameLanguages)
        for (const ELanguageStrings id : kIds)
            EXPECT_THAT(std::wstring(Language::GetInstance().GetStringPtrFromId(language, id)),
                        testing::Not(testing::AnyOf(L"", L"!ERROR!")))
                << "text " << id << " in language " << language;
}

TEST_F(Program, StepsWithTheClockButNotThroughTheHomeMenu)
{
    ASSERT_GETS_THERE(StartAtMenu());
    // Gives the game time in milliseconds that passes during the steps, however much host time
    // they take.
    const auto gameTimeOver = [&](const std::function<void()>& steps) {
        const Time before = GetGameClock();
        steps();
        return (GetGameClock() - before).GetTime();
    };

    // 180 frames at 60 a second are 3 seconds.
    EXPECT_EQ(gameTimeOver([&] { Game().Frames(180); }), 3000u);
    // The host sleeps without drawing, and the single frame after it has to make up the whole two
    // seconds. Time advances in whole steps, hence the tolerance of two of them.
    EXPECT_NEAR(gameTimeOver([&] { Game().GetHost().Sleep(std::chrono::seconds(2)), Game().Frames(1); }), 2000,
                Game::kStep.GetTime() * 2);

    Game().Tap(WPAD_HOME);
    ASSERT_TRUE(HomeMenu_WII::IsInHomeMenu());
    EXPECT_EQ(gameTimeOver([&] { Game().Frames(600); }), 0u);
    // The tap closes the menu and 30 frames take 500 ms. A limit of 600 therefore also shows that
    // the ten seconds spent in the menu are not made up afterwards.
    EXPECT_LT(gameTimeOver([&] { Game().Tap(WPAD_HOME), Game().Frames(30); }), 600u);
    EXPECT_FALSE(HomeMenu_WII::IsInHomeMenu());
}

TEST_F(Program, EndsByThePowerAndResetButtons)
{
    ASSERT_GETS_THERE(StartAtMenu());
    // Reset ends the game, so it is pressed in a separate process; the game out here is still
    // running when power is pressed.
    InOwnProcess([&] {
        Game().GetHost().PressReset();
        Game().Frames(10);
        EXPECT_EQ(Game().GetExitReason(), Console::ExitReason::Restart);
    });
    Game().GetHost().PressPower();
    Game().Frames(10);
    EXPECT_EQ(Game().GetExitReason(), Console::ExitReason::Shutdown);
}

TEST_F(Program, LoadsATableWithinThreeSecondsAndNoMoreThanTwoTexturesAFrame)
{
    ASSERT_GETS_THERE(StartAtMenu());
    ASSERT_GETS_THERE(Go().Choose(Spots::InMenu(Spots::ROW_ARCADE), GAMESTATE_MENUCHALLENGE));
    Click(Spots::OnTableGrid(THEME_SPACE, 0));

    int before = CountTextures();
    // Has a side effect: each call moves `before` on, so the limit holds from one check to the
    // next and not for the whole load. Counts of 10, 12 and 14 pass, while 10 followed by 13
    // fails.
    const auto briefed = [&] {
        EXPECT_LE(CountTextures() - before, 2);
        before = CountTextures();
        return Playtest::GetState() == GAMESTATE_OBJECTIVES;
    };
    ASSERT_GETS_THERE(Game().RunUntil(briefed, 3 * 60));
}

TEST_F(Program, NeverFlashesTheBareScreenBetweenABriefingAndItsTable)
{
    constexpr int kFramesToWatch = 6;
    // Has to return nothing, because ASSERT_TRUE leaves the function with a bare return.
    const auto clickAndWatch = [this](Spots::Spot spot) {
        Game().Point(spot.x, spot.y);
        Game().Hold(WPAD_A);
        Game().Frames(kFramesToWatch);
        Game().Release(WPAD_A);
        for (int frame = 0; frame < kFramesToWatch; ++frame)
        {
            const Console::Image* picture = Game().Capture();
            ASSERT_TRUE(picture);
            // The first pixel stands for the background. In a picture of 1000 pixels, 499 of its
            // colour pass and 500 count as a bare screen.
            EXPECT_LT(std::ranges::count(picture->pixels, picture->pixels.front()), std::ssize(picture->pixels) / 2);
        }
    };

    ASSERT_GETS_THERE(StartAtMenu() && Go().OpenTable(GAMEMODE_ARCADE, THEME_SPACE, 0));
    clickAndWatch(Spots::kForward);
    ASSERT_GETS_THERE(Go().StartTurn());
    Game().Tap(WPAD_MINUS);
    ASSERT_GETS_THERE(Go().Await(GAMESTATE_PAUSEMENU) && Go().Choose(Spots::kPauseRestart, GAMESTATE_YESNOPOPUP));
    // Confirming the restart leads back to the briefing, so this watches the way from the table to
    // the briefing, where the first call watched the opposite one.
    clickAndWatch(Spots::kYes);
    EXPECT_EQ(Playtest::GetState(), GAMESTATE_OBJECTIVES);
}

TEST_F(Program, WaitsForAMissingDiscWithAMessage)
{
    ASSERT_GETS_THERE(StartAtMenu());
    ASSERT_GETS_THERE(Go().Choose(Spots::InMenu(Spots::ROW_ARCADE), GAMESTATE_MENUCHALLENGE));
    // Every query of the read state now reports a missing disc, whichever file it is for. It is
    // set before the click so that the table's load runs into it.
    DVDSetFaults({.refuseOpen = {}, .readState = [](std::string_view) { return DVD_STATE_NO_DISK; }});
    Click(Spots::OnTableGrid(THEME_SPACE, 0));
    EXPECT_FALSE(Game().Until(GAMESTATE_OBJECTIVES, 600));

    const Console::Image* message = Game().Capture();
    ASSERT_TRUE(message);
    const auto background = std::ranges::count(message->pixels, message->pixels.front());
    // More than nine tenths of one colour, but not all of it, means a little writing on a plain
    // ground.
    EXPECT_GT(background, std::ssize(message->pixels) * 9 / 10);
    EXPECT_LT(background, std::ssize(message->pixels));

    // With the faults gone, the load has to finish by itself, as there is no further click.
    DVDSetFaults({});
    ASSERT_GETS_THERE(Go().Await(GAMESTATE_OBJECTIVES));
}

TEST_F(Program, ReleasesEverythingInTheExitState)
{
    ASSERT_GETS_THERE(StartAtMenu());
    StateMachine::GetInstance().SetNextState(GAMESTATE_EXIT);
    ASSERT_GETS_THERE(Go().Await(GAMESTATE_EXIT));

    EXPECT_EQ(CountTextures(), 0);
    EXPECT_FALSE(SoundSystem::GetInstance().IsStreamPlaying());
    const Console::Image* picture = Game().Capture();
    ASSERT_TRUE(picture);
    // Any colour will do, as long as the whole screen has it.
    EXPECT_THAT(picture->pixels, testing::Each(picture->pixels.front()));
}
} // namespace

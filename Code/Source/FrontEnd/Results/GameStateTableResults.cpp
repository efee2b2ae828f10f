/*
 * Sets a player's outcome at a table against its objectives, with ticks, values and a medal. The
 * outcome gathers in m_outcome before entry, and OnEnter turns it into rows, which can fly out,
 * and captions, which stay in place. The objectives come from the same source as the briefing's,
 * and the choices and the reply from GameStateResultsBase. Leave clears the outcome, so it has to
 * be filled anew for each visit.
 */
#include "FrontEnd/Results/GameStateTableResults.h"

#include "FrontEnd/ScreenTexts.h"
#include "Game/Sounds.h"

#include <algorithm>

namespace
{
constexpr Vec3 kChoicesPosition{100, 80, -2};
// With three beans starting at x 100, this puts them at 100, 400 and 700.
constexpr float kChoicePitch = 300.0f;
constexpr TableExhibits::Layout kExhibits{.firstCup = {320, 370, -1}, .firstLetter = {295, 360, 0}};
constexpr Vec3 kCupTickOffset{42, -25, -1};
constexpr Vec3 kLetterTickOffset{10, -9, -2};
constexpr Vec3 kMedalPosition{155, 266, 0};
constexpr TextLayout kThemeLine{{320, 443, -2}};
constexpr TextLayout kTableLine{{575, 443, -2}};
constexpr TextLayout kTimeName = LeftAligned({270, 135, -2});

// Rows and their ticks are placed relative to kRowsPosition, names and values on the screen.
constexpr Vec3 kRowsPosition{250, 325, -2};
constexpr float kRowWidth = 450.0f;
constexpr TextLayout kHeading{{-95, 65, -2}};
constexpr TextLayout kMedalName{{-95, -185, -2}};

namespace CupModes
{
constexpr TextLayout kLetters = LeftAligned({20, -55, -2}, 300);
// One tick for each of the two letters, in the order of GetLettersToCollect.
constexpr Vec3 kLetterTicks[] = {{380, -60, 0}, {480, -60, 0}};
constexpr TextLayout kLetterJoiner{{650, 265, -1}};
constexpr TextLayout kScore = LeftAligned({20, -100, -2}, kRowWidth);
// On the screen this is (250 + 480, 325 - 120) = (730, 205), beside the score's target and value,
// which are given as screen positions.
constexpr Vec3 kScoreTick{480, -120, 0};
constexpr TextLayout kScoreTarget{{680, 225, -2}};
constexpr TextLayout kScoreName = LeftAligned({270, 195, -2});
constexpr TextLayout kScoreValue{{670, 195, -2}};
constexpr TextLayout kTime = LeftAligned({20, -160, -2}, kRowWidth);
constexpr Vec3 kTimeTick{480, -180, 0};
constexpr TextLayout kTimeTarget{{670, 165, -2}};
constexpr TextLayout kTimeValue{{670, 135, -2}};
} // namespace CupModes

namespace TimedModes
{
constexpr TextLayout kCollectLetters = LeftAligned({110, 75, -2}, kRowWidth);
constexpr TextLayout kDestroyItems = LeftAligned({20, 45, -2}, kRowWidth);
constexpr Vec3 kDestroyItemsTick{476, 40, 0};
constexpr TextLayout kBeans = LeftAligned({20, -55, -2}, kRowWidth);
constexpr Vec3 kBeansTick{476, -60, 0};
constexpr TextLayout kTime = LeftAligned({20, -125, -2}, kRowWidth);
constexpr Vec3 kTimeTick{476, -180, 0};
constexpr TextLayout kTimeTarget = LeftAligned({605, 195, -2});
constexpr TextLayout kTimeValue{{655, 135, -2}};
} // namespace TimedModes

/// By `EGameMode`.
constexpr std::array<ELanguageStrings, kNumGameModes> kHeaders = {TEXT_RESULTS_ARCADE,       TEXT_RESULTS_LETTERS,
                                                                  TEXT_RESULTS_GRANDMASTER,  TEXT_NONE,
                                                                  TEXT_RESULTS_DESTROYITEMS, TEXT_NONE};

struct MedalLook
{
    ETableResult result;
    std::string_view picture;
    ELanguageStrings name;
};

// Results not listed here count as no medal in SetupMedal.
constexpr MedalLook kMedals[] = {{TABLERESULT_BRONZE, "MEDAL_LARGE_BRONZE", TEXT_MEDAL_BRONZE},
                                 {TABLERESULT_SILVER, "MEDAL_LARGE_SILVER", TEXT_MEDAL_SILVER},
                                 {TABLERESULT_GOLD, "MEDAL_LARGE_GOLD", TEXT_MEDAL_GOLD}};

WString FormatPlayerName()
{
    return FormatText(L"%ls:", GameManager::GetInstance().GetProgressionManager().GetPlayerName());
}
} // namespace

void GameStateTableResults::Leave()
{
    // SetLetterCollected only ever sets flags to true, so without this reset letters from one
    // table would still be ticked at the next.
    m_outcome = {};
    ResetContextualCupholders();
    GameStateResultsBase::Leave();
}

void GameStateTableResults::Update(StateContext& context)
{
    GameStateResultsBase::Update(context);
    // The cups move only while the screen takes input, not during its fades.
    if (IsTakingInput())
        m_exhibits.UpdateCups(m_gameContext);
}

void GameStateTableResults::SetResult(ETableResult result, bool inTime)
{
    m_outcome.result = result;
    m_outcome.inTime = inTime;
}

void GameStateTableResults::SetLetterCollected(ELetterType letter)
{
    // The letter's place in the pair is the index of its flag: with B and K to collect, K sets
    // lettersCollected[1]. The pair therefore has to be known before this is called. A letter
    // outside it is ignored.
    const LetterPair& letters = GetLettersToCollect();
    if (const auto found = std::ranges::find(letters, letter); found != letters.end())
        m_outcome.lettersCollected[found - letters.begin()] = true;
}

void GameStateTableResults::OnEnter()
{
    const EGameMode mode = GameManager::GetInstance().GetGameMode();
    ShowBackdrop("RESULTS");
    // Quitting asks first here, so the base may fade this screen back up after a no, without a new
    // OnEnter.
    ShowChoices(kChoicesPosition, kChoicePitch, Quitting::Confirmed);
    HighlightBestChoice();
    m_exhibits.Setup(*this, mode, kExhibits);
    Show(m_exhibits);

    m_rows.Setup(kRowsPosition);
    m_captions.Setup();
    // The rows differ by kind of mode; the medal, the table and theme lines and the player's name
    // by the time are common to both.
    if (IsCupMode(mode))
        SetupCupObjectives();
    else if (IsTimedMode(mode))
        SetupTimedObjectives(mode);
    SetupMedal();
    // Needs the exhibits set up, because the ticks are placed from the positions of the cups and
    // letters.
    TickExhibits(mode);
    m_captions.AddText(FormatPlayerName(), kTimeName);
    m_captions.AddText(FormatTableLine(), kTableLine);
    m_captions.AddText(FormatThemeLine(), kThemeLine);
    m_rows.SetAnimations(kPopupAnimations);
    Show(m_captions);
    Show(m_rows);
    // The mode's value is the index, so kHeaders has to keep the order of EGameMode.
    ShowHeader(kHeaders[mode]);

    ListenTo(ButtonRule::FirstOnly,
             {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT, ACTIONTYPE_MENU_BACK});
    SwallowHeldButton();
}

void GameStateTableResults::OnFadedUp()
{
    // Runs once the fade up is done, so the flaps start to close on a fully visible screen.
    for (GameObjectCupHolder& cup : m_exhibits.GetCups())
    {
        cup.SetConstantAnimation(false);
        cup.SetFlapState(FLAPSTATE_CLOSING, true);
    }
    PlaySound(SOUND_RESULTS);
}

/// The rows stay for a quit, which the player may yet take back.
void GameStateTableResults::Select(StateContext& context)
{
    // The base stores the reply that the next line tests, so it has to run first.
    GameStateResultsBase::Select(context);
    if (GetContextualReply() != RESULTSCHOICE_QUIT)
        m_rows.StartAnimationFlyOut();
}

void GameStateTableResults::SetupCupObjectives()
{
    using namespace CupModes;
    // The flags and the ticks share the order of the letter pair.
    m_rows.AddTick(m_outcome.lettersCollected[0], kLetterTicks[0]);
    m_rows.AddTick(m_outcome.lettersCollected[1], kLetterTicks[1]);
    // The score has to exceed the target: against 5000, a score of 5000 earns no tick by itself
    // and 5001 does. In these modes tertiaryComplete speaks for the score, in the timed modes for
    // the time.
    m_rows.AddTick(m_outcome.tertiaryComplete || m_outcome.score > GetScoreToBeat(), kScoreTick);
    m_rows.AddTick(m_outcome.inTime, kTimeTick);
    m_rows.AddText(GetText(TEXT_COLLECT_LETTERS), kLetters);
    m_rows.AddText(GetText(TEXT_SCORE_TO_BEAT), kScore);
    m_rows.AddText(GetText(TEXT_RESULTS_TIME_TO_BEAT), kTime);

    m_captions.AddText(L"&", kLetterJoiner);
    m_captions.AddText(FormatNumber(GetScoreToBeat()), kScoreTarget);
    // The name labels the score here; OnEnter adds it a second time for the time below.
    m_captions.AddText(FormatPlayerName(), kScoreName);
    m_captions.AddText(FormatNumber(m_outcome.score), kScoreValue);
    m_captions.AddText(FormatTimeToBeat(), kTimeTarget);
    m_captions.AddText(Helper_FormatClock(m_outcome.timeTaken), kTimeValue);
}

void GameStateTableResults::SetupTimedObjectives(EGameMode mode)
{
    using namespace TimedModes;
    // The letters goal gets no tick in its row, since TickExhibits ticks the letters themselves.
    if (mode == GAMEMODE_LETTERS)
    {
        m_rows.AddText(GetText(TEXT_COLLECT_LETTERS), kCollectLetters);
    }
    else
    {
        // Any medal means the goal was reached, so the medal stands in for a flag of its own.
        m_rows.AddTick(GetMedal(m_outcome.result) != LOCKSTATE_LOCKED, kDestroyItemsTick);
        m_rows.AddText(GetText(TEXT_DESTROY_ITEMS), kDestroyItems);
    }
    m_rows.AddTick(m_outcome.secondaryComplete, kBeansTick);
    // Either flag is enough for the tick.
    m_rows.AddTick(m_outcome.tertiaryComplete || m_outcome.inTime, kTimeTick);
    m_rows.AddText(FormatBeansToUse(mode), kBeans);
    m_rows.AddText(GetText(TEXT_TIME_TO_BEAT), kTime);

    m_captions.AddText(FormatTimeToBeat(), kTimeTarget);
    m_captions.AddText(Helper_FormatClock(m_outcome.timeTaken), kTimeValue);
}

void GameStateTableResults::SetupMedal()
{
    // Searches by the result field alone and yields the end of the array when no medal matches.
    const MedalLook* medal = std::ranges::find(kMedals, m_outcome.result, &MedalLook::result);
    const bool won = medal != std::end(kMedals);
    // At the end of the array there is no entry to read, so the picture is added only after a
    // match.
    if (won)
        m_captions.AddPicture(medal->picture, kMedalPosition);
    m_rows.AddText(GetText(TEXT_RESULTS_HEADING), kHeading);
    m_rows.AddText(GetText(won ? medal->name : TEXT_MEDAL_BRONZE), kMedalName);
}

/// The screen is only reached when the goal is, so the cups, and the letters where they are the goal, are all ticked.
void GameStateTableResults::TickExhibits(EGameMode mode)
{
    // The ticks go on m_captions because m_rows would shift them by kRowsPosition. A cup at (320,
    // 370) gets its tick at (362, 345).
    for (const GameObjectCupHolder& cup : m_exhibits.GetCups())
        m_captions.AddTick(true, cup.GetLocalPosition() + kCupTickOffset);
    // In the cup modes SetupCupObjectives has already ticked the letters one by one, as they may
    // be missing there.
    if (mode != GAMEMODE_LETTERS)
        return;
    for (const GameObjectCollectableLetter& letter : m_exhibits.GetLetters())
        m_captions.AddTick(true, letter.GetLocalPosition() + kLetterTickOffset);
}

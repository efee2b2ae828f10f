/*
 * Presents a table's goals before play, or again from within it, and takes the answer to go back
 * or play. OnEnter sets up buttons, exhibits, rows and captions, with cup and timed modes filling
 * the rows differently from the objectives held in TableObjectives. The cups' flaps open once the
 * fade up is done. Select stores the reply and starts the fade down, with the rows flying out
 * meanwhile.
 */
#include "FrontEnd/Results/GameStateObjectives.h"

#include "FrontEnd/ScreenTexts.h"
#include "Game/Sounds.h"

#include <utility>

namespace
{
constexpr Vec3 kButtonsPosition{100, 85, -2};
// The order has to match EBriefingChoice, which indexes the buttons and is cast from the
// highlighted index.
constexpr BeanLayout kButtons[] = {{FrontEndMenuBeanButton::BACK, {0, 0, 0}},
                                   {FrontEndMenuBeanButton::FORWARD, {600, 0, 0}}};
constexpr TableExhibits::Layout kExhibits{.firstCup = {320, 363, -1}, .firstLetter = {300, 357, 0}};
constexpr TextLayout kThemeLine{{306, 443, -2}};
constexpr TextLayout kTableLine{{575, 443, -2}};

// Rows and their numbers are placed relative to kRowsPosition, values on the screen.
constexpr Vec3 kRowsPosition{250, 325, -2};
constexpr float kRowWidth = 450.0f;
constexpr float kNumberX = -100.0f;
constexpr float kNumberWidth = 175.0f;

namespace CupModes
{
constexpr float kNumberYs[] = {40, -55, -130};
constexpr TextLayout kLetters{{160, -55, -2}, 300};
constexpr TextLayout kLetterJoiner{{650, 265, -1}};
// Adding kRowsPosition puts this row at (500, 210) on the screen, while kScoreValue below is
// already a screen position. Moving kRowsPosition would therefore part the rows from their values.
constexpr TextLayout kScore{{250, -115, -2}, kRowWidth};
constexpr TextLayout kScoreValue{{520, 175, -2}};
constexpr TextLayout kTime{{50, -194, -2}, kRowWidth};
constexpr TextLayout kTimeValue{{560, 133, -2}};
} // namespace CupModes

namespace TimedModes
{
constexpr float kNumberYs[] = {40, -55, -145};
constexpr TextLayout kCollectLetters = LeftAligned({100, 72, -2}, kRowWidth);
constexpr TextLayout kDestroyItems{{250, 45, -2}, kRowWidth};
constexpr TextLayout kBeans{{250, -55, -2}, kRowWidth};
constexpr TextLayout kTime{{250, -140, -2}, kRowWidth};
constexpr TextLayout kTimeValue{{500, 145, -2}};
} // namespace TimedModes
} // namespace

void GameStateObjectives::Update(StateContext& context)
{
    GameStateFrontEndBase::Update(context);
    // The cups stand still during both fades.
    if (m_fadePhase == FADEPHASE_RUNNING)
        m_exhibits.UpdateCups(m_gameContext);
}

void GameStateObjectives::OnEnter()
{
    const EGameMode mode = GameManager::GetInstance().GetGameMode();
    ShowBackdrop("OBJECTIVES");
    SetupButtons();
    m_exhibits.Setup(*this, mode, kExhibits);
    Show(m_exhibits);

    m_rows.Setup(kRowsPosition);
    m_captions.Setup();
    // A mode that is neither a cup mode nor a timed one gets no rows, just the table and theme
    // lines.
    if (IsCupMode(mode))
        SetupCupObjectives();
    else if (IsTimedMode(mode))
        SetupTimedObjectives(mode);
    m_captions.AddText(FormatTableLine(), kTableLine);
    m_captions.AddText(FormatThemeLine(), kThemeLine);
    m_rows.SetAnimations(kPopupAnimations);
    // The fly-in starts after SetAnimations has handed the rows their animations.
    m_rows.StartAnimationFlyIn();
    Show(m_rows);
    Show(m_captions);
    ShowHeader(GetModeName(mode));
}

void GameStateObjectives::OnFadedUp()
{
    for (GameObjectCupHolder& cup : m_exhibits.GetCups())
        cup.SetFlapState(FLAPSTATE_OPEN, false);
}

void GameStateObjectives::OnButton(StateContext& context, EActionType button)
{
    const bool moves = button == ACTIONTYPE_MENU_LEFT || button == ACTIONTYPE_MENU_RIGHT;
    // When only the way back is offered, the play bean is inactive and left and right are dropped
    // here, so the highlight stays on back. Select and back still pass through to the base class.
    if (!moves || m_buttons.GetButton(BRIEFINGCHOICE_PLAY).IsActive())
        GameStateFrontEndBase::OnButton(context, button);
}

void GameStateObjectives::Select(StateContext& /*context*/)
{
    // Stored before the fade starts, so GetContextualReply already has the answer when the screen
    // is gone.
    m_reply = static_cast<EBriefingChoice>(GetHighlightedIndex());
    PlaySound(m_reply == BRIEFINGCHOICE_BACK ? SOUND_MENU_BACK : SOUND_MENU_FORWARD);
    FadeDown();
    m_rows.StartAnimationFlyOut();
}

void GameStateObjectives::SetupButtons()
{
    // Reading the flag also clears it, so SetFromIngame counts for one visit and the next one
    // offers play again.
    const bool offersPlay = !std::exchange(m_fromIngame, false);
    m_buttons.Setup(kButtons, kButtonsPosition);
    m_buttons.SetSelectedAnimation(kStrongPulse);
    // OnButton tests the active state set below, so both settings have to follow the same
    // condition.
    m_buttons.GetButton(BRIEFINGCHOICE_PLAY).SetHighlightable(offersPlay);
    m_buttons.GetButton(BRIEFINGCHOICE_PLAY).SetActive(offersPlay);
    m_buttons.HighlightIndex(offersPlay ? BRIEFINGCHOICE_PLAY : BRIEFINGCHOICE_BACK);
    Show(m_buttons);
    SetCurrentMenu(&m_buttons);
    ListenTo(ButtonRule::FirstOnly,
             {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_BACK, ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT});
}

/// The cups on show speak for the first row. The time has no number, since it earns no medal in these modes.
void GameStateObjectives::SetupCupObjectives()
{
    using namespace CupModes;
    AddRow(0, L"", {}, kNumberYs[0]);
    AddRow(1, GetText(TEXT_COLLECT_LETTERS), kLetters, kNumberYs[1]);
    AddRow(2, GetText(TEXT_SCORE_TO_BEAT), kScore, kNumberYs[2]);
    m_rows.AddText(GetText(TEXT_TIME_TO_BEAT), kTime);

    m_captions.AddText(L"&", kLetterJoiner);
    m_captions.AddText(FormatNumber(GetScoreToBeat()), kScoreValue);
    m_captions.AddText(FormatText(L" %ls", FormatTimeToBeat()), kTimeValue);
}

void GameStateObjectives::SetupTimedObjectives(EGameMode mode)
{
    using namespace TimedModes;
    // The goal of the first row depends on the mode; the beans and time rows are common to the
    // timed modes.
    if (mode == GAMEMODE_LETTERS)
        AddRow(0, GetText(TEXT_COLLECT_LETTERS), kCollectLetters, kNumberYs[0]);
    else
        AddRow(0, GetText(TEXT_DESTROY_ITEMS), kDestroyItems, kNumberYs[0]);
    AddRow(1, FormatBeansToUse(mode), kBeans, kNumberYs[1]);
    AddRow(2, GetText(TEXT_TIME_TO_BEAT), kTime, kNumberYs[2]);

    m_captions.AddText(FormatText(L" %ls", FormatTimeToBeat()), kTimeValue);
}

// The number has a height of its own, since it need not line up with the text's origin: the time
// row of the timed modes has its text at -140 and its number at -145. The row counts from zero.
void GameStateObjectives::AddRow(int row, std::wstring_view text, const TextLayout& layout, float numberY)
{
    m_rows.AddText(text, layout);
    m_rows.AddText(FormatNumbered(TEXT_OBJECTIVE, row), {{kNumberX, numberY, -2}, kNumberWidth});
}

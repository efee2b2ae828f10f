/*
 * Shows four lines and a back button, and turns the highlighted one into a change of screen once
 * the fade down is over. Select only plays a sound and starts the fade; OnFadedDown reads the
 * highlight and acts on it. The language screen is pushed on top of this state, which lays itself
 * out again in OnResume, while the other choices set a next state. On the way to the main menu,
 * the change flags of the sound and language screens decide whether a save comes first.
 */
#include "FrontEnd/Menus/GameStateOptions.h"

#include "FrontEnd/Menus/GameStateLanguageSelect.h"
#include "FrontEnd/Menus/GameStateSoundAndMusic.h"
#include "FrontEnd/Menus/MenuMusic.h"
#include "FrontEnd/Profiles/GameStateProfileSave.h"
#include "FrontEnd/Profiles/GameStateProfileSelect.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"

namespace
{
/// By `EItem`.
constexpr ELanguageStrings kItemTexts[] = {TEXT_SOUND_AND_MUSIC, TEXT_CREDITS, TEXT_PROFILES, TEXT_LANGUAGE};

constexpr Vec3 kMenuPosition{400, 0, -2};
constexpr float kFirstLineY = 405.0f;
constexpr float kLinePitch = 66.0f;
constexpr int kHotSpotWidth = 450;
constexpr int kHotSpotHeight = 65;

void ReturnToMainMenu(StateMachine& machine)
{
    auto& soundScreen = machine.GetGameState<GameStateSoundAndMusic>();
    auto& languageScreen = machine.GetGameState<GameStateLanguageSelect>();
    if (!soundScreen.HasChangedSounds() && !languageScreen.HasChangedLanguage())
    {
        machine.SetNextState(GAMESTATE_MENU);
        return;
    }

    // Both flags are cleared as the save is requested, so a later visit without changes goes
    // straight to the main menu.
    soundScreen.ResetChangedSounds();
    languageScreen.ResetChangedLanguage();
    SaveAndGoTo(GAMESTATE_MENU);
}
} // namespace

void GameStateOptions::OnEnter()
{
    LayOut(ITEM_SOUND);
    ListenTo(ButtonRule::FirstOnly,
             {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_UP, ACTIONTYPE_MENU_DOWN, ACTIONTYPE_MENU_BACK});
    SetBackIndex(ITEM_BACK);
    StartMenuMusic();
}

void GameStateOptions::Select(StateContext& /*context*/)
{
    PlaySound(GetHighlightedIndex() == ITEM_BACK ? SOUND_MENU_BACK : SOUND_MENU_FORWARD);
    FadeDown();
}

void GameStateOptions::OnFadedDown(StateContext& context)
{
    StateMachine& machine = *context.machine;
    switch (static_cast<EItem>(GetHighlightedIndex()))
    {
    case ITEM_SOUND:
        machine.SetNextState(GAMESTATE_SOUNDANDMUSIC);
        break;
    case ITEM_CREDITS:
        machine.SetNextState(GAMESTATE_CREDITS);
        break;
    case ITEM_PROFILES:
        // The title screen leads to the profile screen too, so it is told that it was opened from
        // here this time.
        machine.GetGameState<GameStateProfileSelect>().SetFromOptions(true);
        machine.SetNextState(GAMESTATE_PROFILESELECT);
        break;
    case ITEM_LANGUAGE:
        machine.GetGameState<GameStateLanguageSelect>().SetFromOptions(true);
        // The menu stays behind with this state while the language screen is up, so its animations
        // are ended before the push.
        m_menu.TerminateAnims();
        Push(GAMESTATE_LANGUAGESELECT);
        break;
    case ITEM_BACK:
        ReturnToMainMenu(machine);
        break;
    }
}

/// Back from the language screen, every text may have changed.
void GameStateOptions::OnResume(StateContext& /*context*/)
{
    // LayOut shows the same widgets again, so the screen is emptied first.
    ClearScreen();
    LayOut(ITEM_LANGUAGE);
    FadeUp();
}

void GameStateOptions::LayOut(EItem highlighted)
{
    ShowBackdrop("OPTIONS");
    ShowHeader(TEXT_OPTIONS);

    m_menu.Setup(kMenuPosition);
    // ITEM_BACK comes last in the enumeration and so doubles as the number of text lines, which
    // land at 405, 339, 273 and 207.
    for (int item = 0; item < ITEM_BACK; ++item)
    {
        m_lines[item].Setup(GetText(kItemTexts[item]), {{0, kFirstLineY - kLinePitch * item, -2}}, item);
        m_lines[item].SetCustomHotSpot(kHotSpotWidth, kHotSpotHeight);
        m_menu.AddItem(m_lines[item]);
    }
    m_back.SetupAsBackButton(m_menu, ITEM_BACK);

    m_menu.SetAnimations(kSweepAnimations);
    m_menu.StartAnimationFlyIn();
    m_menu.HighlightIndex(highlighted);
    Show(m_menu);
    SetCurrentMenu(&m_menu);
}

/*
 * Edits a name letter by letter on an on-screen keyboard and stores it in the active profile.
 * `OnButton` moves the highlight or has the keyboard test a press, and `Select` turns the
 * highlighted key into a letter, a deletion, a confirmation or a cancellation. Each change to the
 * name runs through `OnNameChanged`, which keeps the shown text and the usable keys in step with
 * it. `SetPreviousProfile` has to be called before entry, since cancelling restores that profile.
 */
#include "FrontEnd/Profiles/GameStateProfileCreate.h"

#include "FrontEnd/Menus/MenuMusic.h"
#include "FrontEnd/Profiles/GameStateProfileSave.h"
#include "FrontEnd/Profiles/GameStateProfileSelect.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"

namespace
{
constexpr TextLayout kName{{470, 410, -2}};
constexpr Vec3 kKeyboardPosition{65, 360, -2};
} // namespace

void GameStateProfileCreate::OnEnter()
{
    m_name.clear();
    m_nameText.Setup(m_name, kName);
    m_keyboard.Setup(kKeyboardPosition);
    m_keyboard.StartAnimationFlyIn();

    ShowBackdrop("PROFILECREATE");
    Show(m_nameText);
    Show(m_keyboard);
    ShowHeader(TEXT_NEW_PROFILE);
    SetCurrentMenu(&m_keyboard);
    ListenTo(ButtonRule::EachInTurn, {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_BACK, ACTIONTYPE_MENU_RIGHT,
                                      ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_DOWN, ACTIONTYPE_MENU_UP});
    SetBackIndex(FrontEndKeyboard::KEY_CANCEL);
    StartMenuMusic();
}

void GameStateProfileCreate::OnButton(StateContext& context, EActionType button)
{
    if (button == ACTIONTYPE_MENU_LEFT || button == ACTIONTYPE_MENU_RIGHT)
    {
        PlaySound(SOUND_MENU_MOVE);
        m_keyboard.MoveAcross(button == ACTIONTYPE_MENU_LEFT ? -1 : 1);
    }
    else if (button == ACTIONTYPE_MENU_UP || button == ACTIONTYPE_MENU_DOWN)
    {
        PlaySound(SOUND_MENU_MOVE);
        m_keyboard.MoveDown(button == ACTIONTYPE_MENU_UP ? -1 : 1);
    }
    else if (button == ACTIONTYPE_MENU_SELECT && !m_keyboard.Select())
    {
        // The condition has already asked the keyboard to take the press. A refused one ends here,
        // while an accepted one goes on to the base class.
        PlaySound(SOUND_REFUSED);
    }
    else
    {
        GameStateFrontEndBase::OnButton(context, button);
    }
}

void GameStateProfileCreate::Select(StateContext& context)
{
    const int key = GetHighlightedIndex();
    if (key == FrontEndKeyboard::KEY_OK)
        Confirm(*context.machine);
    else if (key == FrontEndKeyboard::KEY_CANCEL)
        Cancel();
    else if (key == FrontEndKeyboard::KEY_DELETE)
        DeleteLastLetter();
    else
        Type(FrontEndKeyboard::GetCharacter(key));
}

bool GameStateProfileCreate::CanAddLetter() const
{
    return std::ssize(m_name) < ProgressionManager::kMaxNameLength;
}

/// The keys that type cannot be chosen while the name is full.
void GameStateProfileCreate::Type(wchar_t character)
{
    // A leading space is dropped without a sound, so a name cannot consist of spaces alone: space,
    // A gives "A".
    if (character == L' ' && m_name.empty())
        return;
    m_name += character;
    OnNameChanged();
}

void GameStateProfileCreate::DeleteLastLetter()
{
    // `pop_back` on an empty string is undefined, hence the test. The key still clicks when there
    // is nothing to delete.
    if (!m_name.empty())
        m_name.pop_back();
    OnNameChanged();
}

void GameStateProfileCreate::OnNameChanged()
{
    PlaySound(SOUND_KEY_PRESS);
    m_nameText.SetText(m_name);
    m_keyboard.SetCanConfirm(!m_name.empty());
    m_keyboard.SetCanType(CanAddLetter());
    // With the name full the letter keys are switched off, so the highlight moves to a key that is
    // still of use.
    if (!CanAddLetter())
        m_keyboard.HighlightIndex(FrontEndKeyboard::KEY_OK);
}

void GameStateProfileCreate::Confirm(StateMachine& machine)
{
    PlaySound(SOUND_MENU_FORWARD);
    // Goes to whichever profile is active, so the new slot must have been made active before this
    // screen opens.
    GameManager::GetInstance().GetProgressionManager().SetPlayerName(m_name);

    auto& chooser = machine.GetGameState<GameStateProfileSelect>();
    // The save that follows also writes any deletion made in the chooser, so the chooser need not
    // ask for another.
    chooser.ResetHasDeleted();
    FadeDownTo(ByWayOfSave(chooser.GetFromOptions() ? GAMESTATE_OPTIONS : GAMESTATE_MENU));
}

void GameStateProfileCreate::Cancel()
{
    PlaySound(SOUND_MENU_BACK);
    // Left active, the slot could be played in while it still shows as empty.
    GameManager::GetInstance().SetActiveProfile(m_previousProfile);
    FadeDownTo(GAMESTATE_PROFILESELECT);
}

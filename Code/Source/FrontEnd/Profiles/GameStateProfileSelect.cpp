/*
 * Shows the profiles as rows of a name and a delete bean, and turns a choice into playing,
 * creating or deleting. `Select` acts at once on a filled slot or the back bean, but otherwise
 * asks first, and `OnAnswer` then works out from the highlighted item what was asked. Deletions
 * change only the data in memory and set `m_hasDeleted`, and the save waits until the player
 * leaves. Item numbers carry the meaning throughout: the row is the slot, and an odd number is a
 * delete bean.
 */
#include "FrontEnd/Profiles/GameStateProfileSelect.h"

#include "FrontEnd/Menus/MenuMusic.h"
#include "FrontEnd/Profiles/GameStateProfileCreate.h"
#include "FrontEnd/Profiles/GameStateProfileSave.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"

#include <utility>

namespace
{
constexpr int kItemsPerRow = 2;
// The back bean comes after all the rows: with three slots the items are 0 to 5 and this is 6.
constexpr int kBackIndex = kNumProfiles * kItemsPerRow;

constexpr Vec3 kMenuPosition{360, 402, -3};
constexpr float kRowPitch = 100.0f;
constexpr float kDeleteBeanX = 325.0f;
constexpr MenuPulse kNamePulse{1.0f, 1.25f};

int GetRow(int item)
{
    return item / kItemsPerRow;
}

bool IsDeleteBean(int item)
{
    // The back bean has an even index, so it does not count as a delete bean.
    return item % kItemsPerRow == 1;
}

std::wstring_view GetName(int slot)
{
    return GameManager::GetInstance().GetProgressionManager(slot).GetPlayerName();
}
} // namespace

void GameStateProfileSelect::OnEnter()
{
    m_menu.Setup(kMenuPosition);
    for (int slot = 0; slot < kNumProfiles; ++slot)
    {
        const float y = -kRowPitch * slot;
        // The number of items before the addition is the index of the new item. Slot 1 thus gets 2
        // and its delete bean 3, which `GetRow` and `IsDeleteBean` rely on, so each slot must be
        // added just before its bean.
        m_slots[slot].Setup({0, y, 0}, m_menu.GetNumItems());
        m_menu.AddItem(m_slots[slot]);
        m_deleteBeans[slot].Setup(FrontEndMenuBeanButton::CANCEL, {kDeleteBeanX, y, 0}, m_menu.GetNumItems());
        m_menu.AddItem(m_deleteBeans[slot]);
    }
    m_back.SetupAsBackButton(m_menu, kBackIndex);
    m_menu.SetAnimations(kProfileAnimations);
    for (FrontEndProfileSlot& slot : m_slots)
        slot.SetAnimationOnSelected(kNamePulse);
    m_menu.StartAnimationFlyIn();
    SetupPlayers();

    ShowBackdrop(FrontEndBackdrop::kGeneric);
    Show(m_menu);
    ShowHeader(TEXT_PROFILES);
    SetCurrentMenu(&m_menu);
    ListenTo(ButtonRule::FirstOnly, {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_BACK, ACTIONTYPE_MENU_UP,
                                     ACTIONTYPE_MENU_DOWN, ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT});
    SetBackIndex(kBackIndex);
    StartMenuMusic();
}

void GameStateProfileSelect::OnButton(StateContext& context, EActionType button)
{
    const int item = GetHighlightedIndex();
    switch (button)
    {
    case ACTIONTYPE_MENU_UP:
        MoveTo(GetVerticalNeighbour(item, -1));
        break;
    case ACTIONTYPE_MENU_DOWN:
        MoveTo(GetVerticalNeighbour(item, 1));
        break;
    case ACTIONTYPE_MENU_LEFT:
    case ACTIONTYPE_MENU_RIGHT:
        // A row has only two items, so left and right do the same: 2 goes to 3, and 3 to 2. The
        // back bean has no partner.
        if (item != kBackIndex)
            MoveTo(IsDeleteBean(item) ? item - 1 : item + 1);
        break;
    default:
        // Back is ignored while the back bean is inactive, as the player must then choose a
        // profile first.
        if (button != ACTIONTYPE_MENU_BACK || m_back.IsActive())
            GameStateFrontEndBase::OnButton(context, button);
        break;
    }
}

void GameStateProfileSelect::Select(StateContext& /*context*/)
{
    const int item = GetHighlightedIndex();
    PlaySound(item == kBackIndex ? SOUND_MENU_BACK : SOUND_MENU_FORWARD);
    // This case must come first: the back bean's row is one past the last slot, so it must not
    // reach `GetName`.
    if (item == kBackIndex)
    {
        LeaveTo(GAMESTATE_OPTIONS);
    }
    else if (IsDeleteBean(item))
    {
        AskAbout(TEXT_DELETE_PROFILE_QUESTION, TEXT_DELETE_PROFILE_TITLE, YESNO_NO);
    }
    else if (GetName(GetRow(item)).empty())
    {
        AskAbout(TEXT_CREATE_PROFILE_QUESTION, TEXT_NEW_PROFILE, YESNO_YES);
    }
    else
    {
        GameManager::GetInstance().SetActiveProfile(GetRow(item));
        LeaveTo(m_fromOptions ? GAMESTATE_OPTIONS : GAMESTATE_MENU);
    }
}

void GameStateProfileSelect::OnAnswer(bool yes)
{
    // The highlight still stands on the item that the question was about, so no separate record of
    // the question is kept.
    const int item = GetHighlightedIndex();
    if (!yes)
        m_menu.HighlightIndex(item); // The pop-up stopped its pulse.
    else if (IsDeleteBean(item))
        DeleteProfile(GetRow(item));
    else
        CreateProfile(GetRow(item));
}

void GameStateProfileSelect::SetupPlayers()
{
    // Also runs after a deletion, when the highlight has to leave the delete bean that is about to
    // be disabled.
    m_menu.HighlightIndex(0);
    for (int slot = 0; slot < kNumProfiles; ++slot)
    {
        const std::wstring_view name = GetName(slot);
        m_slots[slot].SetText(name.empty() ? GetText(TEXT_EMPTY_SLOT) : name);
        m_deleteBeans[slot].SetEnabled(!name.empty());
    }
    // The menus behind the back bean need a profile to play with.
    m_back.SetActive(m_fromOptions && GameManager::GetInstance().HasActiveProfile());
}

int GameStateProfileSelect::GetVerticalNeighbour(int item, int step) const
{
    // The back bean is one more row in the column of slots.
    const int numRows = kNumProfiles + (m_back.IsActive() && !IsDeleteBean(item) ? 1 : 0);
    // Adding `numRows` keeps the sum from going negative, which `%` would not wrap. With three
    // slots and an active back bean, up from item 0 gives (0 - 1 + 4) % 4 = 3, hence item 6. Down
    // from delete bean 5 there are only three rows: (2 + 1 + 3) % 3 = 0, hence item 1.
    const int row = (GetRow(item) + step + numRows) % numRows;
    return row * kItemsPerRow + item % kItemsPerRow;
}

void GameStateProfileSelect::MoveTo(int item)
{
    // The sound depends on the result, so a move that the menu turns down stays silent.
    if (m_menu.HighlightIndex(item))
        PlaySound(SOUND_MENU_MOVE);
}

void GameStateProfileSelect::AskAbout(ELanguageStrings question, ELanguageStrings title, EGenericYesNo defaultAnswer)
{
    auto& popup = StateMachine::GetInstance().GetGameState<GameStateYESNOPopup>();
    popup.SetupYESNOPopup(GetText(question), GetText(title), defaultAnswer, GameStateYESNOPopup::POPUPSIZE_ORANGE);
    Ask();
}

void GameStateProfileSelect::CreateProfile(int slot)
{
    GameManager& manager = GameManager::GetInstance();
    // The active profile must be read before the next line replaces it, or cancelling would
    // restore the new, still empty slot.
    StateMachine::GetInstance().GetGameState<GameStateProfileCreate>().SetPreviousProfile(manager.GetActiveProfile());
    manager.SetActiveProfile(slot);
    // The name entry ends in a save of its own, which covers any deletion.
    FadeDownTo(GAMESTATE_PROFILECREATE);
}

void GameStateProfileSelect::DeleteProfile(int slot)
{
    GameManager& manager = GameManager::GetInstance();
    manager.GetProgressionManager(slot).ResetData();
    // Has to happen before `SetupPlayers`, which offers the back bean only while some profile is
    // active.
    if (manager.GetActiveProfile() == slot)
        manager.SetActiveProfileInvalid();
    m_hasDeleted = true;
    SetupPlayers();
}

void GameStateProfileSelect::LeaveTo(EGameState next)
{
    // Reads and clears the flag in one go, so a later visit without a deletion leaves without a
    // save.
    FadeDownTo(std::exchange(m_hasDeleted, false) ? ByWayOfSave(next) : next);
}

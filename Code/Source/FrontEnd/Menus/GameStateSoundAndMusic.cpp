/*
 * Lets the player step two volumes, which take effect at once, and then keep or undo them. OnEnter
 * notes both volumes and shows three rows, and the current menu is whichever row has the focus.
 * Buttons and clicks on the arrows both end in StepVolume, which changes the sound system and
 * marks the screen as changed. Select on the back button restores the noted volumes; either button
 * then stores what is in effect and returns to the options menu, which reads the change flag.
 */
#include "FrontEnd/Menus/GameStateSoundAndMusic.h"

#include "Engine/Sound/SoundSystem.h"
#include "FrontEnd/Menus/MenuMusic.h"
#include "FrontEnd/Menus/StoreOptions.h"
#include "Game/Sounds.h"

#include <algorithm>

namespace
{
using Direction = FrontEndArrow::Direction;

enum EBean : int
{
    BEAN_BACK,
    BEAN_OK
};

constexpr Vec3 kEffectsPosition{475, 350, -1};
constexpr Vec3 kMusicPosition{475, 250, -1};
constexpr Vec3 kPicturePosition{200, 300, -1};
constexpr BeanLayout kBeans[] = {{FrontEndMenuBeanButton::BACK, {100, 80, -2}},
                                 {FrontEndMenuBeanButton::FORWARD, {700, 80, 0}}};
} // namespace

void GameStateSoundAndMusic::OnEnter()
{
    const SoundSystem& sound = SoundSystem::GetInstance();
    m_sampleVolumeOnEntry = sound.GetSampleVolume();
    m_streamVolumeOnEntry = sound.GetStreamVolume();

    m_effects.Setup(GetText(TEXT_EFFECTS_VOLUME), kEffectsPosition, m_sampleVolumeOnEntry);
    m_music.Setup(GetText(TEXT_MUSIC_VOLUME), kMusicPosition, m_streamVolumeOnEntry);
    m_picture.Setup("SOUNDDUDE", kPicturePosition);
    m_beans.Setup(kBeans);
    m_beans.SetAnimations(kSweepAnimations);
    m_beans.StartAnimationFlyIn();
    // OK stays out of reach until StepVolume has run once, so the highlight starts on the back
    // button.
    m_beans.GetButton(BEAN_OK).SetHighlightable(false);
    m_beans.HighlightIndex(BEAN_BACK);

    ShowBackdrop(FrontEndBackdrop::kGeneric);
    ShowHeader(TEXT_SOUND_AND_MUSIC);
    for (FrontEndMenuGroup* row : GetRows())
        Show(*row);
    Show(m_picture);

    SetCurrentMenu(&m_beans);
    ListenTo(ButtonRule::FirstOnly, {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT,
                                     ACTIONTYPE_MENU_UP, ACTIONTYPE_MENU_DOWN, ACTIONTYPE_MENU_BACK});
    StartMenuMusic();
}

void GameStateSoundAndMusic::UpdatePointer(StateContext& context)
{
    const auto rows = GetRows();
    const auto row = std::ranges::find_if(rows, [](FrontEndMenuGroup* each) { return IsPointerOver(*each); });
    // The row under the pointer gets the focus before the base class runs, so the base class works
    // on that row. With the pointer over no row, the focus stays where it is.
    if (row != rows.end())
        MoveFocusTo(**row);
    GameStateFrontEndBase::UpdatePointer(context);
}

void GameStateSoundAndMusic::OnButton(StateContext& context, EActionType button)
{
    // Null for the beans, which sends left and right on to the base class there instead of
    // stepping a volume.
    FrontEndVolumeRow* row = GetVolumeRowInFocus();
    if (button == ACTIONTYPE_MENU_UP || button == ACTIONTYPE_MENU_DOWN)
    {
        MoveFocus(button == ACTIONTYPE_MENU_UP ? -1 : 1);
    }
    else if (row != nullptr && (button == ACTIONTYPE_MENU_LEFT || button == ACTIONTYPE_MENU_RIGHT))
    {
        const Direction direction = button == ACTIONTYPE_MENU_LEFT ? Direction::Left : Direction::Right;
        row->GetArrow(direction).Bump();
        StepVolume(*row, direction);
    }
    else
    {
        // The focus goes to the beans before the base class handles the button, because in a
        // volume row the highlighted index stands for an arrow or the bar and not for a bean.
        if (button == ACTIONTYPE_MENU_BACK)
            MoveFocusTo(m_beans);
        GameStateFrontEndBase::OnButton(context, button);
    }
}

void GameStateSoundAndMusic::Select(StateContext& /*context*/)
{
    const int index = GetHighlightedIndex();
    if (FrontEndVolumeRow* row = GetVolumeRowInFocus())
    {
        PlaySound(SOUND_MENU_FORWARD);
        // Selecting the bar makes the sound but steps nothing.
        if (index != FrontEndVolumeRow::ITEM_BAR)
            StepVolume(*row, index == FrontEndVolumeRow::ITEM_DOWN ? Direction::Left : Direction::Right);
        return;
    }

    PlaySound(index == BEAN_BACK ? SOUND_MENU_BACK : SOUND_MENU_FORWARD);
    // Must come before the store, which reads the volumes from the sound system and would
    // otherwise keep the stepped ones.
    if (index == BEAN_BACK)
        RestoreVolumes();
    StoreCurrentOptions();
    FadeDownTo(GAMESTATE_OPTIONS);
}

FrontEndVolumeRow* GameStateSoundAndMusic::GetVolumeRowInFocus()
{
    if (GetCurrentMenu() == &m_beans)
        return nullptr;
    return GetCurrentMenu() == &m_effects ? &m_effects : &m_music;
}

void GameStateSoundAndMusic::MoveFocus(int rows)
{
    PlaySound(SOUND_MENU_MOVE);
    const auto all = GetRows();
    const auto current = std::ranges::find(all, GetCurrentMenu()) - all.begin();
    // Adding the row count keeps the remainder from going negative, so the focus wraps both ways:
    // up from row 0 gives (0 - 1 + 3) % 3 = 2, the beans, and down from row 2 gives 6 % 3 = 0.
    MoveFocusTo(*all[(current + rows + std::ssize(all)) % std::ssize(all)]);
    // OK is preferred, and the back button is the fallback while no volume has been stepped.
    if (GetCurrentMenu() == &m_beans && !m_beans.HighlightIndex(BEAN_OK))
        m_beans.HighlightIndex(BEAN_BACK);
}

void GameStateSoundAndMusic::StepVolume(FrontEndVolumeRow& row, Direction direction)
{
    SoundSystem& sound = SoundSystem::GetInstance();
    const bool moved = row.Step(direction);
    if (&row == &m_effects)
    {
        if (moved)
            sound.SetSampleVolume(row.GetVolume());
        // Played after the new volume is set, so the player hears the effects at that level, and
        // played even when the step moved nothing. The music needs no such sample, since its
        // stream is already running.
        PlaySound(SOUND_BOUNCE);
    }
    else if (moved)
    {
        sound.SetStreamVolume(row.GetVolume());
    }
    m_changed = true;
    m_beans.GetButton(BEAN_OK).SetHighlightable(true);
}

void GameStateSoundAndMusic::RestoreVolumes() const
{
    SoundSystem::GetInstance().SetSampleVolume(m_sampleVolumeOnEntry);
    SoundSystem::GetInstance().SetStreamVolume(m_streamVolumeOnEntry);
}

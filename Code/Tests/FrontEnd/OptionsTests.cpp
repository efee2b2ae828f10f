/*
 * Changes sound volumes and the language through the options screens, and checks when a change is
 * heard, kept, dropped or written. OK hands a change to the manager, while Back from a subscreen
 * drops it. Leaving the options themselves shows the save screen only when something has changed.
 * The sound system is one shared instance, so volumes are read from it directly, whereas saved
 * values are read back from the storage in memory.
 */
#include "Engine/Sound/SoundSystem.h"
#include "FrontEnd/Menus/GameStateOptions.h"
#include "Tests/FrontEnd/Fixtures/MenuTest.h"

using testing::ElementsAre;

namespace
{

class Options : public MenuTest
{
protected:
    Options()
    {
        AddProfile(0, L"ADA");
        Start(GAMESTATE_OPTIONS);
    }

    void Open(GameStateOptions::EItem item) { Click(Spots::InOptions(item)); }

    /// Leaves the options, and returns those that the save file then holds.
    GameOptions LeaveAndReload()
    {
        Click(Spots::kBack);
        WaitForSave();
        EXPECT_EQ(GetState(), GAMESTATE_MENU);
        // Puts default options in memory first, so that the values returned can only have come
        // from the file.
        m_manager.SetOptions({}, false);
        Helper_ApplyGameSave(m_storage.file);
        return m_manager.GetOptions();
    }

    SoundSystem& m_sound = SoundSystem::GetInstance();
};
} // namespace

TEST_F(Options, LookingAroundSavesNothing)
{
    for (const auto item : {GameStateOptions::ITEM_SOUND, GameStateOptions::ITEM_CREDITS,
                            GameStateOptions::ITEM_PROFILES, GameStateOptions::ITEM_LANGUAGE})
    {
        Open(item);
        Click(Spots::kForward); // Where there is one, it waits for a change.
        EXPECT_NE(GetState(), GAMESTATE_OPTIONS);
        Click(Spots::kBack);
        EXPECT_EQ(GetState(), GAMESTATE_OPTIONS);

        // The second visit leaves by button, the first by pointer.
        Open(item);
        Press({kBack});
        EXPECT_EQ(GetState(), GAMESTATE_OPTIONS);
    }
    Press({kBack});
    EXPECT_EQ(GetState(), GAMESTATE_MENU);
    EXPECT_EQ(m_storage.numWrites, 0);
}

TEST_F(Options, NewVolumesAreHeardAtOnceAndSavedOnce)
{
    Open(GameStateOptions::ITEM_SOUND);
    TakeSounds();
    // The effects are already at full volume, so this stays at 1.0 but still plays the sample.
    Click(Spots::kEffectsUp);
    EXPECT_EQ(m_sound.GetSampleVolume(), 1.0f);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_FORWARD, SOUND_BOUNCE));
    // Three steps of 0.2 take the effects from 1.0 to 0.4.
    for (const Spot arrow : {Spots::kEffectsDown, Spots::kEffectsDown, Spots::kEffectsDown, Spots::kMusicUp})
        Click(arrow);
    EXPECT_FLOAT_EQ(m_sound.GetSampleVolume(), 0.4f);
    Click(Spots::kForward);
    EXPECT_FLOAT_EQ(m_manager.GetOptions().sfxVolume, 0.4f) << "a save from here on must keep them";
    // A visit to another screen must not lose the change that is waiting to be saved.
    Open(GameStateOptions::ITEM_CREDITS);
    Press({kSelect});

    const GameOptions saved = LeaveAndReload();
    EXPECT_FLOAT_EQ(saved.sfxVolume, 0.4f);
    EXPECT_FLOAT_EQ(saved.musicVolume, 0.8f);

    // With nothing new, leaving goes straight to the menu and the count stays at one.
    GoTo(GAMESTATE_OPTIONS);
    Click(Spots::kBack);
    EXPECT_EQ(GetState(), GAMESTATE_MENU);
    EXPECT_EQ(m_storage.numWrites, 1);
}

TEST_F(Options, ButtonsSetVolumesAndBackRestoresThemExactly)
{
    m_sound.SetStreamVolume(0.5f);
    Press({kSelect});
    // Three steps of the effects' size from 0.5 would pass zero, so the music must stop at exactly
    // 0.
    Press({kUp, kLeft, kLeft, kLeft, kUp, kLeft});
    EXPECT_EQ(m_sound.GetStreamVolume(), 0.0f);
    EXPECT_FLOAT_EQ(m_sound.GetSampleVolume(), 0.8f);
    Press({kBack});
    // 0.5 is not on the 0.2 scale that starts at 0 or 1, so stepping back up could not restore it.
    // The old value itself has to be kept.
    EXPECT_EQ(m_sound.GetStreamVolume(), 0.5f);
    EXPECT_EQ(m_sound.GetSampleVolume(), 1.0f);

    Press({kSelect});
    Press({kDown, kLeft, kUp, kSelect}); // Up from the top row lands on OK.
    EXPECT_EQ(GetState(), GAMESTATE_OPTIONS);
    EXPECT_FLOAT_EQ(m_sound.GetSampleVolume(), 0.8f);
}

TEST_F(Options, ALanguageTakesEffectOnlyThroughOk)
{
    Open(GameStateOptions::ITEM_LANGUAGE);
    Click(Spots::kNextLanguage);
    Click(Spots::kBack);
    EXPECT_EQ(Language::GetInstance().GetCurrentLanguage(), LANGUAGES_ENGLISH);

    Open(GameStateOptions::ITEM_LANGUAGE);
    // The list wraps, so one step back from English is Spanish.
    Click(Spots::kPreviousLanguage);
    Click(Spots::kForward);
    EXPECT_EQ(m_manager.GetOptions().language, LANGUAGES_SPANISH);
    EXPECT_EQ(GetHighlightedIndex(), GameStateOptions::ITEM_LANGUAGE);
    const auto* line =
        dynamic_cast<FrontEndMenuSelectableText*>(Get<GameStateOptions>().GetCurrentMenu()->GetHighlighted());
    // The options line must be reworded as well, not just the stored language.
    EXPECT_EQ(line->GetTextItem().GetText(), GetWording(TEXT_LANGUAGE, LANGUAGES_SPANISH));

    Press({kSelect});
    Press({kUp, kRight, kRight, kDown, kRight, kSelect});
    EXPECT_EQ(LeaveAndReload().language, LANGUAGES_FRENCH);
}

/// The volumes of the effects and the music. Each step is heard at once; going back undoes them all.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndButtonRow.h"
#include "FrontEnd/Widgets/FrontEndVolumeRow.h"

#include <array>

class GameStateSoundAndMusic : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_SOUNDANDMUSIC;

    bool HasChangedSounds() const { return m_changed; }
    void ResetChangedSounds() { m_changed = false; }

private:
    void OnEnter() override;
    void UpdatePointer(StateContext& context) override;
    void OnButton(StateContext& context, EActionType button) override;
    void Select(StateContext& context) override;

    /// From top to bottom.
    std::array<FrontEndMenuGroup*, 3> GetRows() { return {&m_effects, &m_music, &m_beans}; }
    /// Null while the beans have the focus.
    FrontEndVolumeRow* GetVolumeRowInFocus();
    void MoveFocus(int rows);
    void StepVolume(FrontEndVolumeRow& row, FrontEndArrow::Direction direction);
    void RestoreVolumes() const;

    bool m_changed = false;
    float m_sampleVolumeOnEntry = 0.0f;
    float m_streamVolumeOnEntry = 0.0f;

    FrontEndVolumeRow m_effects;
    FrontEndVolumeRow m_music;
    FrontEndButtonRow m_beans;
    FrontEndMenuSelectableIconArray m_picture;
};

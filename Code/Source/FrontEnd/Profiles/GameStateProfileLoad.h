/// Checks the console's storage and reads the save file, once, at start-up.
#pragma once

#include "FrontEnd/Profiles/GameStateProfileStorage.h"

class GameStateProfileLoad : public GameStateProfileStorage
{
public:
    static constexpr EGameState kState = GAMESTATE_PROFILELOAD;

private:
    enum class Stage
    {
        Checking,
        Reading,
        Done,
        TellingCorruptFile,
        TellingSystemFull,
        ChoosingLanguage,
        Halted
    };

    void OnEnter() override;
    void OnStep(StateContext& context) override;
    void OnResume(StateContext& context) override;

    void UpdateChecking();
    void UpdateLoading();
    /// True when the game may go on.
    bool ProcessDeviceError(SaveDevice::EDeviceError error);
    void GoOnWithoutSaving(StateMachine& machine);

    Stage m_stage = Stage::Checking;
};

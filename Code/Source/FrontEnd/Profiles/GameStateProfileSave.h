/// Writes the save file, behind a message and with the power and reset buttons held off.
#pragma once

#include "FrontEnd/Profiles/GameStateProfileStorage.h"

class GameStateProfileSave : public GameStateProfileStorage
{
public:
    static constexpr EGameState kState = GAMESTATE_PROFILESAVE;

private:
    enum class Stage
    {
        SavingIsOff,
        CountingDown,
        Over
    };

    void OnEnter() override;
    void OnStep(StateContext& context) override;
    void OnResume(StateContext& context) override;

    void Write(StateMachine& machine);

    Stage m_stage = Stage::Over;
    int m_stepsBeforeWrite = 0;
};

/// Leaves the current state for `next`, by way of a save.
void SaveAndGoTo(EGameState next);

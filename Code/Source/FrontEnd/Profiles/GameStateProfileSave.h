/// Writes the save file, behind a message and with the power and reset buttons held off.
#pragma once

#include "FrontEnd/Profiles/GameStateProfileStorage.h"

class GameStateProfileSave : public GameStateProfileStorage
{
public:
    static constexpr EGameState kState = GAMESTATE_PROFILESAVE;

    /// Writes what the file lacks, as long as saving is on, and shows nothing: the program is about to end.
    void WriteBeforeSwitchingOff();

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

    void UpdateWriting(StateContext& context);
    void Write(StateMachine& machine);

    Stage m_stage = Stage::Over;
    int m_stepsBeforeWrite = 0;
};

/// Tells the save screen to go on to `next`, and returns that screen as the one to go to first.
[[nodiscard]] EGameState ByWayOfSave(EGameState next);
/// Leaves the current state for `next`, by way of a save.
void SaveAndGoTo(EGameState next);

#include "FrontEnd/Profiles/GameStateProfileSave.h"

#include "Engine/Platform/PowerReset_WII.h"
#include "Game/GameManager.h"
#include "Game/SaveFile.h"
#include "Game/StateMachine.h"

namespace
{
/// The write takes no time, but the player must be able to read the message.
constexpr int kMessageSteps = 150;

void CarryOutHeldPresses()
{
    const bool power = PowerReset_WII::GetPowerPressedCount() > 0;
    const bool reset = PowerReset_WII::GetResetPressedCount() > 0;
    if (power || reset)
        PowerReset_WII::Force(power, reset);
}
} // namespace

void GameStateProfileSave::OnEnter()
{
    ShowMessageBox();
    if (!GameManager::GetInstance().GetProcessLoadSave())
    {
        m_stage = Stage::SavingIsOff;
        return;
    }

    m_stage = Stage::CountingDown;
    m_stepsBeforeWrite = kMessageSteps;
    PowerReset_WII::SetEnabled(false);
    PowerReset_WII::ResetPowerResetPressedCount();
    GetMessageBox().SetupMessagePopup(TEXT_SAVING, TEXT_NONE, FrontEndMessageBox::POPUPSIZE_SMALL);
    m_cursor.SetActive(false);
}

void GameStateProfileSave::OnStep(StateContext& context)
{
    if (m_stage == Stage::SavingIsOff)
        context.machine->SetNextState(GetNextOnSuccess());
    else if (m_stage == Stage::CountingDown)
        UpdateWriting(context);
}

/// The player has seen that the file is corrupt.
void GameStateProfileSave::OnResume(StateContext& context)
{
    context.machine->SetNextState(GetNextAfterFailure());
}

void GameStateProfileSave::UpdateWriting(StateContext& context)
{
    if (--m_stepsBeforeWrite > 0)
        return;
    m_stage = Stage::Over;
    Write(*context.machine);
    CarryOutHeldPresses();
}

void GameStateProfileSave::Write(StateMachine& machine)
{
    const SaveFile image = Helper_GenerateGameSave();
    const bool wasWritten = GetDevice().WriteFile(Helper_GetGameSaveFilename(), image.bytes);
    const SaveDevice::EDeviceError error = GetDevice().GetLastError();
    if (HaltOnDeviceFailure(error))
        return;

    if (error == SaveDevice::DEVICEERROR_FILE_CORRUPT)
    {
        ReportCorruptFile();
    }
    else if (wasWritten)
    {
        RememberFileContents(image);
        GameManager::GetInstance().MarkProgressSaved();
        machine.SetNextState(GetNextOnSuccess());
    }
    else
    {
        // Whatever the reason, the player must not believe that the game was saved.
        HaltOnDeviceFailure(SaveDevice::DEVICEERROR_FATAL);
        return;
    }
    m_cursor.SetActive(true);
    PowerReset_WII::SetEnabled(true);
}

void GameStateProfileSave::WriteBeforeSwitchingOff()
{
    if (!GameManager::GetInstance().GetProcessLoadSave())
        return;
    const SaveFile image = Helper_GenerateGameSave();
    // Whatever the outcome the program ends, and a write that fails has left the old file as it was.
    if (IsNewToTheFile(image))
        GetDevice().WriteFile(Helper_GetGameSaveFilename(), image.bytes);
}

EGameState ByWayOfSave(EGameState next)
{
    StateMachine::GetInstance().GetGameState<GameStateProfileSave>().SetNextStates(next, next);
    return GAMESTATE_PROFILESAVE;
}

void SaveAndGoTo(EGameState next)
{
    StateMachine::GetInstance().SetNextState(ByWayOfSave(next));
}

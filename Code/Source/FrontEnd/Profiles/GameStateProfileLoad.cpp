/*
 * Steps through a device check, one file read and the handling of failures, with `m_stage` as the
 * only record of progress. `OnStep` advances the stages that wait for the device, and `OnResume`
 * carries on once a pushed screen has closed. `ProcessDeviceError` sets the stage itself when it
 * returns false, so its callers must then leave the stage alone.
 */
#include "FrontEnd/Profiles/GameStateProfileLoad.h"

#include "Console/OS.h"
#include "Console/VI.h"
#include "Engine/Sound/SoundSystem.h"
#include "Game/SaveFile.h"
#include "Game/StateMachine.h"

namespace
{
/// The system menu is where the player can make room.
void ReturnToSystemMenu()
{
    SoundSystem::GetInstance().Terminate();
    // Black takes effect only after the flush and the next retrace, so the wait makes sure that
    // the picture is gone before the program ends.
    VISetBlack(true);
    VIFlush();
    VIWaitForRetrace();
    OSReturnToMenu();
}
} // namespace

void GameStateProfileLoad::OnEnter()
{
    ShowMessageBox();
    m_stage = Stage::Checking;
    GetDevice().CheckDevice();
}

void GameStateProfileLoad::OnStep(StateContext& context)
{
    if (m_stage == Stage::Checking)
        UpdateChecking();
    else if (m_stage == Stage::Reading)
        UpdateLoading();
    else if (m_stage == Stage::Done)
        context.machine->SetNextState(GetNextOnSuccess());
}

void GameStateProfileLoad::OnResume(StateContext& context)
{
    // The stage tells which pushed screen has just closed, and so what its closing leads to.
    if (m_stage == Stage::TellingCorruptFile)
        GoOnWithoutSaving(*context.machine);
    else if (m_stage == Stage::TellingSystemFull)
        ReturnToSystemMenu();
    else if (m_stage == Stage::ChoosingLanguage)
        m_stage = Stage::Done;
}

void GameStateProfileLoad::UpdateChecking()
{
    const SaveDevice& device = GetDevice();
    // The error is looked at only once the device is ready; until then the check is simply
    // repeated on the next step.
    if (device.GetDeviceState() == SaveDevice::DEVICESTATE_READY && ProcessDeviceError(device.GetLastError()))
        m_stage = Stage::Reading;
}

void GameStateProfileLoad::UpdateLoading()
{
    SaveDevice& device = GetDevice();
    SaveFile image;
    const bool wasRead = device.ReadFile(Helper_GetGameSaveFilename(), image.bytes);
    // While the device is busy the stage stays at Reading, so the next step calls `ReadFile` again
    // with a new image.
    if (device.GetDeviceState() == SaveDevice::DEVICESTATE_BUSY || !ProcessDeviceError(device.GetLastError()))
        return;

    if (wasRead && image.HasValidCrc())
    {
        RememberFileContents(image);
        Helper_ApplyGameSave(image);
        m_stage = Stage::Done;
    }
    else
    {
        // A read that fails without a device error and an image with a wrong checksum both end up
        // as a corrupt file. The result can be ignored, as the stage is already set.
        ProcessDeviceError(SaveDevice::DEVICEERROR_FILE_CORRUPT);
    }
}

bool GameStateProfileLoad::ProcessDeviceError(SaveDevice::EDeviceError error)
{
    switch (error)
    {
    case SaveDevice::DEVICEERROR_FILE_CORRUPT:
        ReportCorruptFile();
        m_stage = Stage::TellingCorruptFile;
        return false;
    case SaveDevice::DEVICEERROR_SYSTEM_NO_SPACE:
    case SaveDevice::DEVICEERROR_SYSTEM_NO_FILES:
        Tell(error == SaveDevice::DEVICEERROR_SYSTEM_NO_SPACE ? TEXT_SYSTEM_NO_SPACE : TEXT_SYSTEM_NO_FILES);
        m_stage = Stage::TellingSystemFull;
        return false;
    case SaveDevice::DEVICEERROR_HOME_NO_SPACE:
    case SaveDevice::DEVICEERROR_HOME_NO_FILES:
        Halt(error == SaveDevice::DEVICEERROR_HOME_NO_SPACE ? TEXT_HOME_NO_SPACE : TEXT_HOME_NO_FILES);
        break;
    default:
        // Errors not named above stop the game only if the base class halts on them; for the rest,
        // loading goes on.
        if (!HaltOnDeviceFailure(error))
            return true;
        break;
    }
    // Neither `OnStep` nor `OnResume` acts on this stage, so the message stays up.
    m_stage = Stage::Halted;
    return false;
}

void GameStateProfileLoad::GoOnWithoutSaving(StateMachine& machine)
{
    if (GetNextAfterFailure() != GAMESTATE_LANGUAGESELECT)
    {
        machine.SetNextState(GetNextAfterFailure());
        return;
    }
    // The language screen is pushed, not switched to, so that control comes back here and the
    // state then goes on to the success state.
    Push(GAMESTATE_LANGUAGESELECT);
    m_stage = Stage::ChoosingLanguage;
}

/*
 * Gives the load and save screens a common update step, their next states and their ways of
 * reporting trouble. A failure takes one of two paths: `Tell` pushes a pop-up that the player can
 * close, while `Halt` uses the screen's own message box and offers no button. The device has to be
 * set before either screen uses it, and the last known file contents are shared by both.
 */
#include "FrontEnd/Profiles/GameStateProfileStorage.h"

#include "Engine/Core/System.h"
#include "Engine/Platform/PowerReset_WII.h"
#include "Engine/Text/Language.h"
#include "FrontEnd/Popups/GameStateYESNOPopup.h"
#include "Game/GameManager.h"
#include "Game/StateMachine.h"

#include <cassert>

namespace
{
std::wstring_view GetTextInConsoleLanguage(ELanguageStrings text)
{
    const ELanguages language = System::GetInstance().GetSystemLanguage(System::SYSTEMLOCALE_EUROPEAN);
    return Language::GetInstance().GetStringPtrFromId(language, text);
}
} // namespace

void GameStateProfileStorage::Update(StateContext& context)
{
    // The base class goes first, so `OnStep` works on a screen that is already up to date for this
    // frame.
    GameStateFrontEndBase::Update(context);
    OnStep(context);
}

void GameStateProfileStorage::SetNextStates(EGameState onSuccess, EGameState afterFailure)
{
    m_nextOnSuccess = onSuccess;
    m_nextAfterFailure = afterFailure;
}

SaveDevice& GameStateProfileStorage::GetDevice() const
{
    assert(m_device != nullptr);
    return *m_device;
}

void GameStateProfileStorage::ShowMessageBox()
{
    m_messageBox.Initialise();
    m_messageBox.SetActive(false);
    Show(m_messageBox);
}

void GameStateProfileStorage::Tell(ELanguageStrings message)
{
    // Hides a message already showing in this screen's own box, so that it does not appear along
    // with the pop-up.
    m_messageBox.SetActive(false);
    auto& popup = StateMachine::GetInstance().GetGameState<GameStateYESNOPopup>();
    popup.SetupMessagePopup(GetTextInConsoleLanguage(message), {}, GameStateYESNOPopup::POPUPSIZE_FULLSCREEN);
    Push(GAMESTATE_YESNOPOPUP);
}

void GameStateProfileStorage::ReportCorruptFile()
{
    // From here on the save screen passes straight to its next state without writing, which keeps
    // the damaged file untouched.
    GameManager::GetInstance().SetProcessLoadSave(false);
    Tell(TEXT_SAVE_FILE_CORRUPT);
}

void GameStateProfileStorage::Halt(ELanguageStrings message)
{
    // Stays off, since nothing in this class turns the buttons on again after a halt.
    PowerReset_WII::SetEnabled(false);
    m_cursor.SetActive(false);
    m_messageBox.SetupMessagePopup(GetTextInConsoleLanguage(message), {}, FrontEndMessageBox::POPUPSIZE_FULLSCREEN);
}

bool GameStateProfileStorage::HaltOnDeviceFailure(SaveDevice::EDeviceError error)
{
    switch (error)
    {
    case SaveDevice::DEVICEERROR_DEVICE_CORRUPT:
        Halt(TEXT_STORAGE_CORRUPT);
        return true;
    case SaveDevice::DEVICEERROR_BUSY:
        Halt(TEXT_STORAGE_BUSY);
        return true;
    case SaveDevice::DEVICEERROR_FATAL:
        Halt(TEXT_STORAGE_FATAL);
        return true;
    // Other errors, a corrupt file among them, are left to the caller, which may still have a way
    // on.
    default:
        return false;
    }
}

bool GameStateProfileStorage::IsNewToTheFile(const SaveFile& image)
{
    // Without remembered contents the answer is false, so the silent write at switch-off cannot
    // replace a file that was never read.
    return s_fileContents && s_fileContents->bytes != image.bytes;
}

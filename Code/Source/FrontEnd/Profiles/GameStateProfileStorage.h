/// What reading and writing the save file share: the device, the way on, and the messages when storage fails.
#pragma once

#include "Engine/Save/SaveDevice.h"
#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndMessageBox.h"
#include "Game/SaveFile.h"

#include <optional>

/// Storage messages are in the console's language, since the player's own may be in the file that cannot be read.
class GameStateProfileStorage : public GameStateFrontEndBase
{
public:
    void Update(StateContext& context) override;

    void SetSaveDevice(SaveDevice& device) { m_device = &device; }
    /// Where to go when all is well, and where to go after a failure that the game can live with.
    void SetNextStates(EGameState onSuccess, EGameState afterFailure);
    FrontEndMessageBox& GetMessageBox() { return m_messageBox; }

protected:
    /// Does a step of the reading or writing.
    virtual void OnStep(StateContext& context) = 0;

    SaveDevice& GetDevice() const;
    EGameState GetNextOnSuccess() const { return m_nextOnSuccess; }
    EGameState GetNextAfterFailure() const { return m_nextAfterFailure; }

    /// Puts the message box, hidden, on the screen.
    void ShowMessageBox();

    /// Pushes a message that the player acknowledges; `OnResume` follows.
    void Tell(ELanguageStrings message);
    /// Tells the player, and turns saving off so that the damaged file is left as it is.
    void ReportCorruptFile();
    /// Shows a message that has no way out.
    void Halt(ELanguageStrings message);
    /// Halts if the error is one that neither reading nor writing can survive.
    bool HaltOnDeviceFailure(SaveDevice::EDeviceError error);

    /// Remembers what the file holds, having just read it or written it.
    static void RememberFileContents(const SaveFile& image) { s_fileContents = image; }
    /// Whether the image has anything that the file lacks. Nothing is known to be new until the file has been read.
    static bool IsNewToTheFile(const SaveFile& image);

private:
    static inline std::optional<SaveFile> s_fileContents;

    SaveDevice* m_device = nullptr;
    EGameState m_nextOnSuccess = GAMESTATE_NONE;
    EGameState m_nextAfterFailure = GAMESTATE_NONE;
    FrontEndMessageBox m_messageBox;
};

/// A test with every menu and profile screen, and a save device in memory.
#pragma once

#include "Engine/Save/SaveDevice.h"
#include "Game/SaveFile.h"
#include "Tests/Support/ScreenTest.h"

/// Holds one save file, and fails where it is told to.
class MemorySaveDevice : public SaveDevice
{
public:
    bool CheckDevice() override { return Finish(checkError); }
    bool WriteFile(std::string_view name, std::span<const std::uint8_t> data) override;
    bool ReadFile(std::string_view name, std::span<std::uint8_t> data) override;

    bool IsFormatted() const override { return true; }
    bool DoesFileExist(std::string_view) override { return true; }
    bool Create(std::string_view) override { return false; }
    bool Delete(std::string_view) override { return false; }
    bool CreateDir(std::string_view) override { return true; }
    bool ChangeDir(std::string_view) override { return true; }

    SaveFile file;
    int numWrites = 0;
    EDeviceError checkError = DEVICEERROR_NONE;
    EDeviceError transferError = DEVICEERROR_NONE;

private:
    bool Finish(EDeviceError error);
};

class MenuTest : public ScreenTest
{
protected:
    /// How long the save screen stays up.
    static constexpr int kSaveSteps = 150;

    MenuTest();

    /// Names a profile and makes it the active one.
    ProgressionManager& AddProfile(int slot, std::wstring_view name);
    /// Expects the save screen, and waits for it to finish.
    void WaitForSave();
    /// Presses each button, and expects the highlight on the item of that index.
    void ExpectMoves(std::initializer_list<std::pair<EActionType, int>> moves);

    MemorySaveDevice m_storage;
};

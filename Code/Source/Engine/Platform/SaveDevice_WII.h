/// Saves to the console's flash memory. Every operation is over by the time that it returns.
#pragma once

#include "Engine/Save/SaveDevice.h"

#include <string>
#include <vector>

class SaveDevice_WII : public SaveDevice
{
public:
    /// The number of storage blocks that a file of this size takes.
    static int GetFSBlockCount(int bytes);

    /// What CheckDevice makes on the first run: the save file's name and contents, and the banner's texts. All are
    /// copied.
    void SetFilename(std::string_view name) { m_filename = name; }
    void SetSaveGame(std::span<const std::uint8_t> image) { m_defaultImage.assign(image.begin(), image.end()); }
    void SetComments(std::wstring_view title, std::wstring_view subtitle);

    void Initialise() override;
    bool SetDeviceOperation(EDeviceOp operation) override;
    void SetDeviceState(EDeviceState state) override;
    bool IsFormatted() const override { return true; }
    bool CheckDevice() override;

    bool DoesFileExist(std::string_view name) override;
    bool WriteFile(std::string_view name, std::span<const std::uint8_t> data) override;
    bool ReadFile(std::string_view name, std::span<std::uint8_t> data) override;

    /// The console gives a game one flat folder, whose files WriteFile creates and only the player deletes.
    bool Create(std::string_view name) override;
    bool Delete(std::string_view) override { return false; }
    bool CreateDir(std::string_view) override { return true; }
    bool ChangeDir(std::string_view) override { return true; }

private:
    void CheckNAND();
    bool HasRoomFor(int blocks, int files);
    bool Fail(EDeviceError error);
    bool Finish(EDeviceError transferError, int closeResult);

    std::string m_filename;
    std::vector<std::uint8_t> m_defaultImage;
    std::wstring m_title;
    std::wstring m_subtitle;
};

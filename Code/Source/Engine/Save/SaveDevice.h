/// Storage that outlasts the program, read and written in whole files. It moves bytes and knows nothing of their
/// meaning.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class SaveDevice
{
public:
    enum EDeviceState : int
    {
        DEVICESTATE_NONE,
        DEVICESTATE_READY,
        DEVICESTATE_BUSY
    };

    enum EDeviceOp : int
    {
        DEVICEOP_NONE = 0,
        DEVICEOP_INITIALISE = 1,
        DEVICEOP_CHECK = 3
    };

    enum EDeviceError : int
    {
        DEVICEERROR_NONE = 0,
        DEVICEERROR_FILE_NOT_FOUND = 7,
        DEVICEERROR_FILE_CORRUPT = 8,
        DEVICEERROR_DEVICE_CORRUPT = 9,
        DEVICEERROR_SYSTEM_NO_SPACE = 12,
        DEVICEERROR_SYSTEM_NO_FILES = 13,
        DEVICEERROR_HOME_NO_SPACE = 14,
        DEVICEERROR_HOME_NO_FILES = 15,
        DEVICEERROR_BUSY = 16,
        DEVICEERROR_FATAL = 17
    };

    SaveDevice() = default;
    SaveDevice(const SaveDevice&) = delete;
    SaveDevice& operator=(const SaveDevice&) = delete;
    virtual ~SaveDevice() = default;

    virtual void Initialise();
    virtual void Terminate();

    /// Once a frame, for a device whose operations take time.
    virtual void Update() {}
    virtual void UpdateBusy() {}

    /// Refused while another operation is pending, unless it is DEVICEOP_NONE.
    virtual bool SetDeviceOperation(EDeviceOp operation);
    virtual bool IsFormatted() const = 0;
    /// Makes sure that the game's files are there. The outcome is the last error, once the device is ready again.
    virtual bool CheckDevice() = 0;

    /// Each of these three sets the last error, to DEVICEERROR_NONE when it succeeds.
    virtual bool DoesFileExist(std::string_view name) = 0;
    virtual bool WriteFile(std::string_view name, std::span<const std::uint8_t> data) = 0;
    /// Fills data from the start of the file, or leaves it untouched.
    virtual bool ReadFile(std::string_view name, std::span<std::uint8_t> data) = 0;

    virtual bool Create(std::string_view name) = 0;
    virtual bool Delete(std::string_view name) = 0;
    virtual bool CreateDir(std::string_view name) = 0;
    virtual bool ChangeDir(std::string_view name) = 0;

    virtual void SetDeviceState(EDeviceState state) { m_state = state; }
    EDeviceState GetDeviceState() const { return m_state; }
    EDeviceOp GetDeviceOperation() const { return m_operation; }

    void SetLastError(EDeviceError error) { m_lastError = error; }
    EDeviceError GetLastError() const { return m_lastError; }

    virtual void NewDeviceDetected() { ++m_deviceChanges; }
    int GetDeviceChanges() const { return m_deviceChanges; }

private:
    int m_deviceChanges = 0;
    EDeviceState m_state = DEVICESTATE_NONE;
    EDeviceError m_lastError = DEVICEERROR_NONE;
    EDeviceOp m_operation = DEVICEOP_NONE;
};

/// A file on the game disc. A read waits for the drive, showing the disc error texts for as long as it has to.
#pragma once

#include "Console/DVD.h"
#include "Engine/Files/File.h"

#include <string>

class FileWII : public File
{
public:
    /// The disc's name for a path: backslashes become slashes.
    static std::string BuildFileName(std::string_view name);

    /// The texts are Latin-1, already broken into lines, and are copied.
    static void SetNoDiskMessage(std::string_view text) { m_pNoDiskMessage = text; }
    static void SetWrongDiskMessage(std::string_view text) { m_pWrongDiskMessage = text; }
    static void SetRetryMessage(std::string_view text) { m_pRetryMessage = text; }
    static const char* GetNoDiskMessage() { return m_pNoDiskMessage.c_str(); }
    static const char* GetWrongDiskMessage() { return m_pWrongDiskMessage.c_str(); }
    static const char* GetRetryMessage() { return m_pRetryMessage.c_str(); }
    static const char* GetFatalErrorMessage() { return m_pFatalErrorMessage; }

    bool Open(std::string_view name, EFileMode mode) override;
    bool Close() override;
    /// Does nothing: disc files are read from start to end.
    bool Seek(int offset, EFileOrigin origin) override;
    bool DoesFileExist(std::string_view name) const override;
    bool ReadAll() override;
    /// The drive moves whole 32-byte units, so the next read starts at the next multiple of 32.
    bool Read(std::span<std::uint8_t> buffer) override;

private:
    void CheckDiscErrors();

    static inline std::string m_pNoDiskMessage;
    static inline std::string m_pWrongDiskMessage;
    static inline std::string m_pRetryMessage;
    static constexpr const char* m_pFatalErrorMessage = "The game disc has failed.\nSwitch off, then start again.";

    DVDFileInfo m_info;
    int m_position = 0;
};

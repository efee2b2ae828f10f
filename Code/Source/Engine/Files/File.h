/// A read-only file of game data. Most callers want FileSystem::ReadWholeFile instead.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class File
{
public:
    using Buffer = std::vector<std::uint8_t>;

    enum EFileMode : int
    {
        FILEMODE_TEXT,
        FILEMODE_BINARY
    };

    enum EFileOrigin : int
    {
        FILEORIGIN_CURRENT,
        FILEORIGIN_END,
        FILEORIGIN_START
    };

    /// A plain disc file, whatever the file system's mode. The platform defines this.
    static std::unique_ptr<File> CreateFile();

    File(const File&) = delete;
    File& operator=(const File&) = delete;
    virtual ~File() = default;

    virtual bool Open(std::string_view name, EFileMode mode) = 0;
    virtual bool Close() = 0;
    virtual bool Seek(int offset, EFileOrigin origin) = 0;
    virtual bool DoesFileExist(std::string_view name) const = 0;
    /// Reads the whole file into the file's own buffer, which is left empty on failure.
    virtual bool ReadAll();
    /// Fills the whole of the buffer, or fails.
    virtual bool Read(std::span<std::uint8_t> buffer) = 0;
    /// Game data is never written, so this fails.
    virtual bool Write(std::span<const std::uint8_t> data);

    bool IsOpen() const { return m_open; }
    int GetSize() const { return m_size; }

    /// Hands over what ReadAll read.
    Buffer ReleaseBuffer();
    void DeleteBuffer();

protected:
    File() = default;

    bool m_open = false;
    int m_size = 0;

private:
    Buffer m_buffer;
};

/*
 * Manages the buffer that ReadAll sizes from m_size and fills through the derived class's Read, so
 * a successful Open must come first.
 */
#include "Engine/Files/File.h"

#include <utility>

bool File::ReadAll()
{
    m_buffer.assign(m_size, 0);
    if (Read(m_buffer))
        return true;
    DeleteBuffer();
    return false;
}

bool File::Write(std::span<const std::uint8_t>)
{
    return false;
}

File::Buffer File::ReleaseBuffer()
{
    return std::exchange(m_buffer, {});
}

void File::DeleteBuffer()
{
    // Assigning a fresh vector gives up the memory, where clear() would keep the capacity.
    m_buffer = Buffer();
}

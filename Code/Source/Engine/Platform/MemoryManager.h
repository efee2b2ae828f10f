/// Memory for the buffers that are handed to the console's hardware, aligned to 32 bytes. Everything else lives on the
/// ordinary heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

void MemoryManager_Initialise();

/// For what lives as long as the program: there is no way to free it. Null when there is no room.
void* MemoryManager_MEM1Allocate(std::size_t size);

/// Null when there is no room.
void* MemoryManager_MEM2Allocate(std::size_t size);
void MemoryManager_MEM2Free(void* block);

/// Puts a standard container on the MEM2 heap.
template <typename T>
struct MEM2Allocator
{
    using value_type = T;

    T* allocate(std::size_t count) { return static_cast<T*>(MemoryManager_MEM2Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t /*count*/) { MemoryManager_MEM2Free(block); }
    bool operator==(const MEM2Allocator&) const = default;
};

/// Bytes on their way to or from the disc or the save memory.
using TransferBuffer = std::vector<std::uint8_t, MEM2Allocator<std::uint8_t>>;

/// Zeros: `size` of them, rounded up to whole units.
inline TransferBuffer CreateTransferBuffer(std::size_t size, std::size_t unit)
{
    return TransferBuffer((size + unit - 1) / unit * unit);
}

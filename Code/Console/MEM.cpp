/*
 * Hands out heap blocks in whole units of 32 bytes.
 */
#include "Console/MEM.h"

#include <algorithm>
#include <cstdlib>

void* MEMAllocate(std::size_t size)
{
    const std::size_t rounded = (size + kMEMAlignment - 1) / kMEMAlignment * kMEMAlignment;
    // A size so near the maximum that the sum wraps is refused; size 0 still gets 32 bytes.
    return rounded < size ? nullptr : std::aligned_alloc(kMEMAlignment, std::max(rounded, kMEMAlignment));
}

void MEMFree(void* block)
{
    std::free(block);
}

bool MEMIsTransferable(std::span<const std::uint8_t> buffer)
{
    return reinterpret_cast<std::uintptr_t>(buffer.data()) % kMEMAlignment == 0 && buffer.size() % kMEMAlignment == 0;
}

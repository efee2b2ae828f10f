#include "Console/MEM.h"

#include <algorithm>
#include <cstdlib>

void* MEMAllocate(std::size_t size)
{
    const std::size_t rounded = (size + kMEMAlignment - 1) / kMEMAlignment * kMEMAlignment;
    return rounded < size ? nullptr : std::aligned_alloc(kMEMAlignment, std::max(rounded, kMEMAlignment));
}

void MEMFree(void* block)
{
    std::free(block);
}

/*
 * Starts the console's system library, and serves both kinds of allocation from one console
 * allocator, MEMAllocate.
 */
#include "Engine/Platform/MemoryManager.h"

#include "Console/MEM.h"
#include "Console/OS.h"

void MemoryManager_Initialise()
{
    OSInit();
}

void* MemoryManager_MEM1Allocate(std::size_t size)
{
    return MEMAllocate(size);
}

void* MemoryManager_MEM2Allocate(std::size_t size)
{
    return MEMAllocate(size);
}

void MemoryManager_MEM2Free(void* block)
{
    MEMFree(block);
}

/// The console's heaps. Here they are the ordinary heap, with the alignment that the console's hardware asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t kMEMAlignment = 32;

/// An aligned block whose size is rounded up to the alignment, or null when there is no room.
void* MEMAllocate(std::size_t size);
/// Null is ignored.
void MEMFree(void* block);

/// Whether the drive or the save memory could transfer this buffer: it is aligned, and so is its length.
bool MEMIsTransferable(std::span<const std::uint8_t> buffer);

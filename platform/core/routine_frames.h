#pragma once

#include <cstddef>

namespace platform {

// Where routine frames live: a frame given back is kept on a free list by its
// size and handed to the next routine of that size, so starting routines in a
// running game allocates only until each size has been seen. Frames larger
// than kLargest go to the heap. One thread's frames (the main thread's).
namespace routine_frames {

inline constexpr std::size_t kGrain = 64;
inline constexpr std::size_t kLargest = 4096;

[[nodiscard]] void* Take(std::size_t size);
void Give(void* frame, std::size_t size) noexcept;

}  // namespace routine_frames
}  // namespace platform

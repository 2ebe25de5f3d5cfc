/*
 * Recycles coroutine frames through thread-local free lists, one per size class, with the links
 * stored in the idle blocks themselves.
 */
#include "platform/core/routine_frames.h"

#include <array>
#include <new>

namespace platform::routine_frames {

namespace {

struct FreeFrame {
    FreeFrame* next;
};

constexpr std::size_t kClasses = kLargest / kGrain;

// Sizes 1 to 64 give class 0, 65 gives 1 and 4096 gives 63; size 0 would wrap, so callers rule it
// out first.
std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// Kept for the thread's life: the frames are reused, never returned.
thread_local std::array<FreeFrame*, kClasses> freeLists{};

}  // namespace

void* Take(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    if (FreeFrame* f = freeLists[c]) {
        freeLists[c] = f->next;
        return f;
    }
    // Allocates the full class size, so a block first taken for 10 bytes can later serve 64.
    return ::operator new((c + 1) * kGrain);
}

void Give(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(frame);
        return;
    }
    const std::size_t c = ClassOf(size);
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = freeLists[c];
    freeLists[c] = f;
}

}  // namespace platform::routine_frames

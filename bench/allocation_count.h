#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of the benchmark process is counted, so a benchmark can report what its measured frames
// allocate. It replaces the global operator new: include it in one file of a benchmark executable only.
// (GCC takes the replaced pair below for a mismatch wherever it inlines them.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

inline std::atomic<long> allocations{0};

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

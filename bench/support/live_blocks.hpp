#pragma once

// Counts the heap blocks alive, for benchmarks that check memory stays flat.
// Replaces the global operator new and delete: include it in exactly one
// source file of a benchmark program.

#include <atomic>
#include <cstdlib>
#include <new>

namespace hp::bench {
inline std::atomic<long long> live_blocks{0};
}  // namespace hp::bench

void* operator new(std::size_t size) {
    if (void* p = std::malloc(size ? size : 1)) {
        hp::bench::live_blocks.fetch_add(1, std::memory_order_relaxed);
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    if (!p) return;
    hp::bench::live_blocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

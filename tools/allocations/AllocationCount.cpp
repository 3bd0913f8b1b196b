#include "allocations/AllocationCount.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

// Bullet takes its memory from malloc, not from operator new, so it is counted through its own hook. It frees with the
// very function that it would free with unhooked, so what it took before the hook was set goes back the same way.
void* BulletAllocation(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}

const bool BULLET_IS_COUNTED = [] {
    btAlignedAllocSetCustom(BulletAllocation, std::free);
    return true;
}();

}  // namespace

std::size_t vantor::AllocationCount() {
    return allocations;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

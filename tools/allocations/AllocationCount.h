#pragma once

#include <cstddef>

namespace vantor {

/// How often this thread has taken memory from the heap through `operator new`, which a program that links this
/// replaces in order to count, or through Bullet, whose allocator it hooks.
std::size_t AllocationCount();

}  // namespace vantor

#pragma once

#include <cstddef>

namespace vantor {

/// How often this thread has called `operator new`, which a program that links this replaces in order to count.
std::size_t AllocationCount();

}  // namespace vantor

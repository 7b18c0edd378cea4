#pragma once

#include <cstdint>

namespace hop {

/// How often this thread has called `operator new`, which the test driver replaces in order to know.
int64_t AllocationCount();

}  // namespace hop

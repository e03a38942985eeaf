#pragma once
#include <algorithm>
#include <climits>

// Money and counters are worked out in 64 bits and stored within 0..2^31-1, so no sum wraps.
namespace money_math {
inline int clamped(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }
}  // namespace money_math

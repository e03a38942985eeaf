#pragma once
#include <array>

// The lanes (world x) the road's pickups and the magnet come back on; a respawn draws one of the
// first three, so the fourth is never used again.
namespace pickuplanes {
inline constexpr std::array<float, 4> kLanes{4.118f, 3.129f, 1.828f, 2.485f};
}

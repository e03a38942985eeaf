/*
 * Deals objects onto positions without repeats by erasing each drawn position from the caller's
 * own vector.
 */
#include "ride/track/TrackPlacement.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace trackplacement {

int scatter(const std::vector<engine::Ref<engine::Object>>& objects, std::vector<float>& positions, int free,
            const std::string& what, const std::function<void(engine::Object&, float)>& place) {
    // A count above the vector's size would let the draw index past its end.
    free = std::min(free, static_cast<int>(positions.size()));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (free <= 0) {
            engine::Log::warning("no free position left for " + std::to_string(objects.size() - i) + " of the " +
                                 std::to_string(objects.size()) + " " + what);
            break;
        }
        const int index = engine::Random::Range(0, free);
        // An empty reference places nothing but still uses up its drawn position, so the returned
        // count falls for it too.
        if (engine::Object* o = objects[i].get()) place(*o, positions[static_cast<std::size_t>(index)]);
        positions.erase(positions.begin() + index);
        --free;
    }
    return free;
}

}  // namespace trackplacement

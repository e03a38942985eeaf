/*
 * Edits the point list of a line with checked indices; the list changes length through
 * setPositionCount() or setPositions(), not by writing past its end.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// A negative count gives an empty line. Dropped points are not remembered: going from 2 to 1 and
// back to 2 puts the second point at the origin.
void LineRenderer::setPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::setPosition(int index, const glm::vec3& position) {
    // Checking for a negative index first matters because the cast below would turn it into a huge
    // one.
    if (index < 0 || index >= positionCount()) {
        Log::error("line renderer on \"" + name() + "\": no point " + std::to_string(index));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::position(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::error("line renderer on \"" + name() + "\": no point " + std::to_string(index));
        return glm::vec3(0.f);
    }
    return positions_[static_cast<std::size_t>(index)];
}

}  // namespace engine

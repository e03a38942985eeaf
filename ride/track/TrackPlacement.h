#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace trackplacement {

// Puts each object, in order, at a position drawn uniformly among the `free` ones still left
// (integer 0 .. free - 1), removing it from `positions`. Running out of positions stops the
// placement with a log line naming `what`. Returns the count of positions left.
int scatter(const std::vector<engine::Ref<engine::Object>>& objects, std::vector<float>& positions, int free,
            const std::string& what, const std::function<void(engine::Object&, float)>& place);

}  // namespace trackplacement

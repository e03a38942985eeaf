#pragma once

namespace engine {
class Object;
}

namespace scenes {

// What a junction car needs to cross: its wheels and engine sound, and on the cars that brake a
// sensor that meets the road's sound and stop markers, which stand beside it.
void addJunctionCarParts(engine::Object& car, bool brakes);

}  // namespace scenes

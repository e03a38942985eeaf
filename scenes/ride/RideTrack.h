#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The track builder "hurdleManagement" with what it builds from: the road tile of each of the six
// sceneries, the twelve obstacle sets and the level's five pickups.
std::unique_ptr<engine::Object> makeTrackBuilder();
// The ramps of the ramp level under their parent, scaled along the road so that the grid the
// ramp builder lays (3.9 km to 7 km in ramp units) falls within the level, and their builder.
std::unique_ptr<engine::Object> makeRamps();
std::unique_ptr<engine::Object> makeRampBuilder(engine::Object& ramps);
// The junctions where cars wait beside the road, and their builder.
std::unique_ptr<engine::Object> makeJunctions();
// The finish line: a trigger tagged "Finish" across the road, put in place by the HUD.
std::unique_ptr<engine::Object> makeFinishLine();

}  // namespace scenes

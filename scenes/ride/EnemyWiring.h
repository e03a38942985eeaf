#pragma once

namespace engine {
class Object;
}

namespace scenes {

// The references between the bike, the main camera, the finish line and the enemies and traffic
// of the track builder's obstacle sets; call before any of them is spawned. It also puts the
// junction-crossing control on the bike.
void wireEnemies(engine::Object& bike, engine::Object& camera, engine::Object& finish, engine::Object& trackBuilder);
// The falling rockets, top-level and hidden until placed, wired to the placer and the camera.
void spawnFallingRockets(engine::Object& camera, engine::Object& trackBuilder);
// The weather, with the wet-road switch over the road the track builder has laid, and the
// "Ground" collider under the road; call after the track builder is spawned.
void wireRoadSurface(engine::Object& camera);

}  // namespace scenes

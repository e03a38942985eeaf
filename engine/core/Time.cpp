/*
 * Reads and sets the clock of the current world; nothing is kept here, so the values change with
 * the running App.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
Clock& clock() { return world().clock; }
}  // namespace

float Time::deltaTime() { return clock().inPhysicsStep ? clock().fixedDeltaTime : clock().deltaTime; }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(clock().time); }
float Time::unscaledTime() { return static_cast<float>(clock().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(clock().unscaledTime); }
float Time::timeScale() { return clock().timeScale; }
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void Time::setTimeScale(float scale) { clock().timeScale = std::max(0.f, scale); }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }
// The floor keeps the physics loop finite: at 0.0001 a frame of 0.1 s takes about 1000 steps.
void Time::setFixedDeltaTime(float step) { clock().fixedDeltaTime = std::max(0.0001f, step); }
std::int64_t Time::frameCount() { return clock().frameCount; }
int Time::targetFrameRate() { return clock().targetFrameRate; }
void Time::setTargetFrameRate(int rate) { clock().targetFrameRate = rate; }
// Deadlines use the double, as a float loses fine steps when the clock grows.
double Time::timeExact() { return clock().time; }
double Time::realtimeExact() { return clock().unscaledTime; }

}  // namespace engine

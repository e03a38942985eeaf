#pragma once
#include <cstdint>

namespace engine {

// The clocks of the running App. Scaled time stops at time scale 0; unscaled time never does.
class Time {
public:
    static float deltaTime();          // scaled; the physics step length inside a physics step
    static float unscaledDeltaTime();
    static float time();               // scaled seconds since the App started
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);
    static std::int64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int rate);
    static double timeExact();         // scaled, double precision
    static double realtimeExact();
};

}  // namespace engine

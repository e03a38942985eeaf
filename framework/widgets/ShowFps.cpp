/*
 * Counts frames and, once the interval has passed, divides the count by the real time gone by, so
 * the rate is an average over that window. Enabling also sets the engine's target frame rate to
 * 60, whether or not the read-out is shown.
 */
#include "framework/widgets/ShowFps.h"

#include <cstdio>

#include "engine/render/Overlay.h"
#include "engine/core/Time.h"

void ShowFps::onEnable() {
    engine::Time::setTargetFrameRate(60);
    // The measuring window starts now; the interval itself stays as set.
    _lastInterval = engine::Time::realtimeSinceStartup();
    _frames = 0;
}

void ShowFps::onFrame() {
    if (!Show) return;
    ++_frames;
    const float now = engine::Time::realtimeSinceStartup();
    if (now > _lastInterval + UpdateInterval) {
        // Uses the time really elapsed, as a window runs on to the next frame: 6 frames in 0.12 s
        // give 50.
        _fps = static_cast<float>(_frames) / (now - _lastInterval);
        _frames = 0;
        _lastInterval = now;
    }
    engine::Overlay::text(engine::Rect{0.f, 0.f, 200.f, 200.f}, text(), engine::colors::white, 20);
}

std::string ShowFps::text() const {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "FPS:%.2f", static_cast<double>(_fps));
    return buffer;
}

/*
 * Swaps the shared material of the listed road renderers when rain or snow begins or ends;
 * `usingWetMat` skips frames without a change.
 */
#include "ride/weather/RoadSurfaceController.h"

#include "engine/render/Renderer.h"
#include "ride/weather/WeatherSwitch.h"

void RoadSurfaceController::onFrame() {
    if (!WeatherSwitch::Instance) return;
    const bool wet = WeatherSwitch::raining() || WeatherSwitch::snowing();
    if (wet == usingWetMat) return;
    for (const auto& road : roadRenders)
        if (road) road->setSharedMaterial(wet ? rainyMat : sunnyMat);
    usingWetMat = wet;
}

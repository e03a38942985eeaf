#include "ride/weather/WeatherSwitch.h"

#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetWeatherSwitch{[] { WeatherSwitch::Instance.reset(); }};
}  // namespace

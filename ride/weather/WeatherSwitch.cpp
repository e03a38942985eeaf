#include "ride/weather/WeatherSwitch.h"

#include "engine/core/Statics.h"

engine::Ref<WeatherSwitch> WeatherSwitch::Instance;

namespace {
const engine::StaticReset resetWeatherSwitch{[] { WeatherSwitch::Instance.reset(); }};
}  // namespace

/*
 * Runs the draw and clear cycle of the ride's weather. `SetRandomWeatherEnable` clears the state,
 * `RandomWeather` draws once, and `DisableWeather` notes what was showing and permits the next
 * draw. What is falling is kept by the platform's weather service, which the static queries read
 * without needing an instance.
 */
#include "ride/weather/WeatherSwitch.h"

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "framework/save/ArchiveData.h"
#include "platform/Platform.h"

engine::Ref<WeatherSwitch> WeatherSwitch::Instance;

namespace {
const engine::StaticReset resetWeatherSwitch{[] { WeatherSwitch::Instance.reset(); }};

using platform::Precipitation;

void allOff() {
    for (Precipitation kind : {Precipitation::Rain, Precipitation::Hail, Precipitation::Snow})
        platform::weather().setEmission(kind, false);
}
}  // namespace

bool WeatherSwitch::raining() { return platform::weather().emitting(Precipitation::Rain); }
bool WeatherSwitch::snowing() { return platform::weather().emitting(Precipitation::Snow); }
bool WeatherSwitch::hailing() { return platform::weather().emitting(Precipitation::Hail); }

void WeatherSwitch::onCreate() {
    Instance = this;
    randomWeather = ArchiveData::GetInstance().GetWeatherIsOn();
}

void WeatherSwitch::SetRandomWeatherEnable(bool on) {
    enabled = false;
    allOff();
    randomWeather = on;
    PrevWeather = Weather::Sunny;
}

void WeatherSwitch::RandomWeather(bool random, int weather) {
    if (enabled || !randomWeather) return;
    allOff();
    // A number passed by the caller goes through the same table: 7 or 8 is rain, 9 and up snow,
    // the rest dry.
    const int r = random ? engine::Random::Range(0, 10) : weather;
    if (r == 7 || r == 8) platform::weather().setEmission(Precipitation::Rain, true);
    else if (r >= 9) platform::weather().setEmission(Precipitation::Snow, true);
    // Set after a dry draw too, so that also blocks a second one.
    enabled = true;
}

void WeatherSwitch::DisableWeather() {
    if (!enabled || !randomWeather) return;
    // Read before `allOff`, which switches off the emissions these queries look at.
    PrevWeather = raining() ? Weather::Rain : snowing() ? Weather::Snow : Weather::Sunny;
    allOff();
    enabled = false;
}

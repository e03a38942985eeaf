#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The weather of a ride as the level start sets it. The weather itself comes with its own
// component; until a ride carries one, every ride is dry.
class WeatherSwitch : public engine::Component {
public:
    static engine::Ref<WeatherSwitch> Instance;  // defined beside its reset

    virtual void SetRandomWeatherEnable(bool /*on*/) {}
    virtual void RandomWeather(bool /*random*/, int /*weather*/) {}

protected:
    void onCreate() override { Instance = this; }
};

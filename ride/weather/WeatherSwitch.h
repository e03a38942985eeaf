#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The ride's weather, under the ride camera: it drives the weather package's rain, hail and snow
// switches. The level start resets it from the settings and draws one weather a ride.
class WeatherSwitch : public engine::Component {
public:
    enum class Weather { Sunny = 0, Rain = 1, Snow = 2, Hail = 3 };

    static engine::Ref<WeatherSwitch> Instance;  // defined beside its reset

    Weather PrevWeather = Weather::Sunny;
    bool enabled = false;        // a weather has been drawn for this ride
    bool randomWeather = false;  // random weather is allowed

    virtual void SetRandomWeatherEnable(bool on);
    virtual void RandomWeather(bool random, int weather);
    void DisableWeather();

    // What the package shows now.
    static bool raining();
    static bool snowing();
    static bool hailing();

protected:
    void onCreate() override;
};

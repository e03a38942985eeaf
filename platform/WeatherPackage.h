#pragma once
#include <array>

#include "platform/Service.h"

namespace platform {

enum class Precipitation { Rain, Hail, Snow };
const char* toString(Precipitation kind);

// The weather effects of a ride: one emission switch per kind, each with an intensity 0..1.
// The effects belong to the scene that shows them, so a scene unload switches everything off.
class WeatherPackage : public Service {
public:
    virtual void setEmission(Precipitation kind, bool on) = 0;
    virtual bool emitting(Precipitation kind) const = 0;
    virtual void setIntensity(Precipitation kind, float intensity) = 0;
    virtual float intensity(Precipitation kind) const = 0;

    bool raining() const { return emitting(Precipitation::Rain); }
    bool snowing() const { return emitting(Precipitation::Snow); }
    void allOff();
};

// Keeps the switches and shows them on the screen description.
class HeadlessWeatherPackage : public WeatherPackage {
public:
    void setEmission(Precipitation kind, bool on) override { at(kind).on = on; }
    bool emitting(Precipitation kind) const override { return at(kind).on; }
    void setIntensity(Precipitation kind, float intensity) override;
    float intensity(Precipitation kind) const override { return at(kind).intensity; }

    void sceneUnloaded() override;
    void describe(std::ostream& out) const override;

private:
    struct Emitter {
        bool on = false;
        float intensity = 1.f;
    };
    Emitter& at(Precipitation kind) { return emitters_[static_cast<std::size_t>(kind)]; }
    const Emitter& at(Precipitation kind) const { return emitters_[static_cast<std::size_t>(kind)]; }
    std::array<Emitter, 3> emitters_{};
};

}  // namespace platform

/*
 * Drives the switches through one fixed list of kinds, which both the switch-off and the
 * description walk in order.
 */
#include "platform/WeatherPackage.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr Precipitation kKinds[] = {Precipitation::Rain, Precipitation::Hail, Precipitation::Snow};
}

const char* toString(Precipitation kind) {
    switch (kind) {
        case Precipitation::Rain: return "rain";
        case Precipitation::Hail: return "hail";
        case Precipitation::Snow: return "snow";
    }
    return "?";
}

void WeatherPackage::allOff() {
    for (Precipitation kind : kKinds) setEmission(kind, false);
}

void HeadlessWeatherPackage::setIntensity(Precipitation kind, float intensity) {
    // NaN needs its own test because clamp would let it through; 1.7 is stored as 1.
    at(kind).intensity = std::isfinite(intensity) ? std::clamp(intensity, 0.f, 1.f) : 0.f;
}

// Fresh emitters also return each intensity to 1, whereas allOff leaves intensities as set.
void HeadlessWeatherPackage::sceneUnloaded() { emitters_ = {}; }

void HeadlessWeatherPackage::describe(std::ostream& out) const {
    for (Precipitation kind : kKinds)
        if (emitting(kind)) out << "weather: " << toString(kind) << " " << intensity(kind) << "\n";
}

}  // namespace platform

/*
 * Turns a tween's progress into a point on its easing curve. ease() answers for both ends itself
 * and passes only values strictly between 0 and 1 to curveAt, which picks the formula. The bounce
 * curves share outBounce, mirrored or halved as needed. Nothing here keeps state.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1/d; later ones dip
// to 0.75, 0.9375 and 0.984375. At t = 0.5 the second gives 0.765625.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float curveAt(Ease curve, float t) {
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
        case Ease::InBack: return (kBack + 1.f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.f;
            return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((c + 1.f) * 2.f * t - c)) / 2.f
                            : (std::pow(2.f * t - 2.f, 2.f) * ((c + 1.f) * (t * 2.f - 2.f) + c) + 2.f) / 2.f;
        }
        // At t = 0 this formula gives about -0.0005, not 0, so the exact ends depend on the checks
        // in ease().
        case Ease::InElastic:
            return -std::exp2(10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * (2.f * kPi / 3.f));
        case Ease::OutElastic:
            return std::exp2(-10.f * t) * std::sin((t * 10.f - 0.75f) * (2.f * kPi / 3.f)) + 1.f;
        case Ease::InOutElastic: {
            constexpr float c = 2.f * kPi / 4.5f;
            return t < 0.5f ? -(std::exp2(20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c)) / 2.f
                            : (std::exp2(-20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c)) / 2.f + 1.f;
        }
        case Ease::InBounce: return 1.f - outBounce(1.f - t);
        case Ease::OutBounce: return outBounce(t);
        // Each half is squeezed to half height: t = 0.25 gives (1 - outBounce(0.5)) / 2, about
        // 0.117.
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - outBounce(1.f - 2.f * t)) / 2.f : (1.f + outBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}
}  // namespace

float ease(Ease curve, float t) {
    if (!(t > 0.f)) return 0.f;  // NaN too
    if (t >= 1.f) return 1.f;
    return curveAt(curve, t);
}

}  // namespace engine

/*
 * Places clip events on an endless line of play time and folds that line back into clip time. With
 * repeating modes, cycle k covers k * length to (k + 1) * length, and ping-pong runs the odd
 * cycles backwards. The functions hold no state, so callers keep the unwrapped time and pass in
 * both ends of a step.
 */
#include "engine/media/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
// A very long frame over a very short looping clip still ends: past this many cycles the
// remaining ones are skipped.
constexpr long kMaxCycles = 1000;

bool repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }
}  // namespace

float wrapClipTime(double t, float length, WrapMode mode) {
    if (length <= 0.f) return 0.f;
    const double l = length;
    switch (mode) {
        // floor() rather than truncation keeps negative times in range: t = -0.5 with length 2
        // gives 1.5.
        case WrapMode::Loop: return static_cast<float>(t - std::floor(t / l) * l);
        case WrapMode::PingPong: {
            // A full period is there and back: with length 2, t = 3 gives p = 3, past the turn,
            // and so 1.
            const double p = t - std::floor(t / (2.0 * l)) * 2.0 * l;
            return static_cast<float>(p <= l ? p : 2.0 * l - p);
        }
        default: return static_cast<float>(std::clamp(t, 0.0, l));
    }
}

std::vector<AnimationEvent> eventsCrossed(const AnimationClip& clip, WrapMode mode, double from, double to,
                                          bool includeFrom) {
    std::vector<std::pair<double, const AnimationEvent*>> hits;
    const bool forward = to >= from;
    // The start is left out because the step before already counted it as its end; otherwise an
    // event there would fire twice.
    auto counts = [&](double u) {
        if (u == from) return includeFrom;
        return forward ? (u > from && u <= to) : (u < from && u >= to);
    };
    const double length = clip.length;
    if (!repeats(mode) || length <= 0.0) {
        for (const AnimationEvent& e : clip.events) {
            const double u = length <= 0.0 ? 0.0 : std::clamp(static_cast<double>(e.time), 0.0, length);
            if (counts(u)) hits.emplace_back(u, &e);
        }
    } else {
        const double lo = std::min(from, to), hi = std::max(from, to);
        long first = static_cast<long>(std::floor(lo / length));
        long last = static_cast<long>(std::floor(hi / length));
        // Keep the cycles nearest the start of the step.
        if (last - first > kMaxCycles) {
            if (forward) last = first + kMaxCycles;
            else first = last - kMaxCycles;
        }
        for (long k = first; k <= last; ++k) {
            // k is negative before time 0 and -1 % 2 is -1, hence the test against 0. With length
            // 2, an event at 0.5 falls at 0.5 in cycle 0 and at 3.5 in cycle 1.
            const bool mirrored = mode == WrapMode::PingPong && (k % 2 != 0);
            for (const AnimationEvent& e : clip.events) {
                const double t = std::clamp(static_cast<double>(e.time), 0.0, length);
                const double u = static_cast<double>(k) * length + (mirrored ? length - t : t);
                // A ping-pong turn meets an event at either end once, not once per direction.
                const bool seen = std::any_of(hits.begin(), hits.end(),
                                              [&](const auto& h) { return h.first == u && h.second == &e; });
                if (!seen && counts(u)) hits.emplace_back(u, &e);
            }
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [forward](const auto& a, const auto& b) {
        return forward ? a.first < b.first : a.first > b.first;
    });
    // Copies, because handlers may replace the clip whose events `hits` points into.
    std::vector<AnimationEvent> out;
    out.reserve(hits.size());
    for (const auto& [u, e] : hits) out.push_back(*e);
    return out;
}

}  // namespace engine

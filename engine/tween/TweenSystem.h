#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Runs the tweens once a frame, after the late updates, in the order they were made.
class TweenSystem : public System {
public:
    static TweenSystem& get();

    void afterLateFrame() override;

    void add(std::shared_ptr<TweenCore> core);
    // Ends one tween; with `complete` it lands on its end and tells onComplete first.
    static void finish(TweenCore& core, bool complete);
    int killTarget(const void* key, bool complete);
    int killById(std::string_view id, bool complete);
    bool isTweening(const void* key) const;
    int activeCount() const;

private:
    void advance(TweenCore& core, double dt);

    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine

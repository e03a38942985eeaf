#pragma once
#include "engine/core/Component.h"

// A piece of a broken crate: it is thrown off in a random direction as it appears.
class brokenCrate : public engine::Component {
private:
    void onStart() override;
};

#pragma once
#include "engine/core/Component.h"

// Lets a scene call destroy its own object after a while.
class DestroyObj : public engine::Component {
public:
    void DestroySelfObj(float time);
};

#pragma once
#include "engine/Component.h"

// Lets a scene call destroy its own object after a while.
class DestroyObj : public engine::Component {
public:
    void DestroySelfObj(float time);
};

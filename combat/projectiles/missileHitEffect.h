#pragma once
#include "engine/core/Component.h"

// A piece of debris thrown up and forward when it is made.
class missileHitEffect : public engine::Component {
private:
    void onCreate() override;
};

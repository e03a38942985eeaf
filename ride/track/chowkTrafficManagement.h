#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The junctions along the road: each car waiting to cross is put at one of sixteen junctions,
// drawn without repeats.
class chowkTrafficManagement : public engine::Component {
public:
    std::vector<float> Zpos;
    std::vector<engine::Ref<engine::Object>> hurdles;  // the junction cars
    int totalPosition = 0;

    static constexpr float kJunctionX = 2.87f;
    static constexpr float kJunctions[] = {-847.21f, -753.f,   -656.95f, -561.51f, -466.42f, -370.65f,
                                           -275.9f,  -179.6f,  -85.46f,  10.25f,   105.13f,  200.91f,
                                           295.45f,  390.81f,  486.07f,  581.47f};

private:
    void onCreate() override;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Back from the older bike-selection view to level selection, when the ride asked for it.
class BackFromMenu : public engine::Component {
public:
    engine::Ref<engine::Object> bikeSelectionCanvas;
    engine::Ref<engine::Object> bikeSelectionModel;
    engine::Ref<engine::Object> levelSelectionMode;

private:
    void onStart() override;
};

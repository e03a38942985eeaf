#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

// Shows `biker3` 1.25 s after it starts.
class activate : public engine::Component {
public:
    engine::Ref<engine::Object> biker3;

private:
    void onCreate() override;
    void onStart() override;
    void showBiker();
};

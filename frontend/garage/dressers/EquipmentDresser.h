#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frontend/garage/dressers/EquipmentParts.h"

// A dresser on one model family: it keeps its own static instance and dresses its model from the
// equip keys whenever the model is enabled; the garage tabs call it with the outfit previewed.
template <class Self>
class EquipmentDresser : public engine::Component, public EquipmentParts {
public:
    // Set when created; cleared when destroyed only if it is still this one.
    static inline engine::Ref<Self> Instance;

protected:
    explicit EquipmentDresser(const char* paintPrefix) : EquipmentParts(paintPrefix) {}
    EquipmentDresser(const EquipmentDresser&) = default;

private:
    void onCreate() override { Instance = static_cast<Self*>(this); }
    void onEnable() override { dressCode("", "", -1, -1); }
    void onDestroy() override { engine::clearIfSelf(Instance, static_cast<const Self*>(this)); }
};

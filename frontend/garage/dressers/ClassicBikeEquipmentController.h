#pragma once
#include "frontend/garage/dressers/EquipmentDresser.h"

// The dresser of the Classic Bike with the fat rider; its paints are named "harley" + the paint.
class ClassicBikeEquipmentController : public EquipmentDresser<ClassicBikeEquipmentController> {
public:
    ClassicBikeEquipmentController() : EquipmentDresser("harley") {}
};

#pragma once
#include "frontend/garage/dressers/EquipmentDresser.h"

// The dresser of the Super Bike with the tall rider; its paints are named "heavy" + the paint.
class SuperBikeEquipmentController : public EquipmentDresser<SuperBikeEquipmentController> {
public:
    SuperBikeEquipmentController() : EquipmentDresser("heavy") {}
};

#pragma once
#include "frontend/garage/dressers/EquipmentDresser.h"

// The dresser of the Super Bike with the fat rider; its paints are named "heavy" + the paint.
class SuperBikeFatRiderEquipmentController : public EquipmentDresser<SuperBikeFatRiderEquipmentController> {
public:
    SuperBikeFatRiderEquipmentController() : EquipmentDresser("heavy") {}
};

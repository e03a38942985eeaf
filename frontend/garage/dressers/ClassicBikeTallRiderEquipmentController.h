#pragma once
#include "frontend/garage/dressers/EquipmentDresser.h"

// The dresser of the Classic Bike with the tall rider; its paints are named "harley" + the paint.
class ClassicBikeTallRiderEquipmentController : public EquipmentDresser<ClassicBikeTallRiderEquipmentController> {
public:
    ClassicBikeTallRiderEquipmentController() : EquipmentDresser("harley") {}
};

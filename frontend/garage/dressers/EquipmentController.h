#pragma once
#include "engine/core/Component.h"

// Marks a model that carries equipment; it has nothing of its own to do.
class EquipmentController : public engine::Component {};

#pragma once
#include "engine/core/Component.h"

// The touch camera of the 3D mission map. The map switches it off while a plane is chosen and on
// again afterwards; its panning and pinching come with the menu widgets.
class TM : public engine::Component {};

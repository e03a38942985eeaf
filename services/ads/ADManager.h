#pragma once
#include "engine/core/Component.h"

// Sits beside the ad facade in the scenes that ask for ads; it has nothing of its own to do.
class ADManager : public engine::Component {};

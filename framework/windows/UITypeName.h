#pragma once
#include <string>

#include "framework/windows/UIType.h"

// The window type's own name ("ShopPlane"); windows and their panels are named after it.
std::string uiTypeName(UIType type);

#pragma once
#include "engine/core/Component.h"

// A marker that scene objects may carry; it does nothing.
class TextLocation : public engine::Component {};

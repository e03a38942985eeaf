/*
 * Hands the owning object and the delay to the engine's destroy call.
 */
#include "framework/widgets/DestroyObj.h"

#include "engine/core/Object.h"

void DestroyObj::DestroySelfObj(float time) { engine::destroy(object(), time); }

/*
 * Passes the component's own object and the caller's delay to the engine's destroy.
 */
#include "framework/DestroyObj.h"

#include "engine/Object.h"

void DestroyObj::DestroySelfObj(float time) { engine::destroy(object(), time); }

#include "frontend/garage/weaponHandler.h"

#include "engine/core/Statics.h"

engine::Ref<weaponHandler> weaponHandler::Instance;

namespace {
const engine::StaticReset resetWeaponHandler{[] { weaponHandler::Instance.reset(); }};
}  // namespace

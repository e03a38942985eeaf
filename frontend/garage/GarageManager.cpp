#include "frontend/garage/GarageManager.h"

#include "engine/core/Statics.h"

engine::Ref<GarageManager> GarageManager::instance;
int GarageManager::bikeNum = 2;
int GarageManager::riderNum = 2;
bool GarageManager::shouldShowBike = true;

namespace {
const engine::StaticReset resetGarageManager{[] {
    GarageManager::instance.reset();
    GarageManager::bikeNum = 2;
    GarageManager::riderNum = 2;
    GarageManager::shouldShowBike = true;
}};
}  // namespace

void GarageManager::onCreate() { instance = this; }

void GarageManager::onDestroy() { engine::clearIfSelf(instance, this); }

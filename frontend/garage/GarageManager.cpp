/*
 * Places the bike-and-rider models on the stand and keeps at most one of them active. Enabling
 * reads the equipped bike and rider from the saved data, then shows or hides the result by a
 * static flag that outlives the component. The current bike and rider indices are shared by
 * display, animation and the text description, which all find the model through currentModel().
 */
#include "frontend/garage/GarageManager.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/media/Animation.h"
#include "framework/save/ArchiveData.h"
#include "frontend/garage/dressers/EquipmentParts.h"

engine::Ref<GarageManager> GarageManager::instance;
int GarageManager::bikeNum = 2;
int GarageManager::riderNum = 2;
bool GarageManager::shouldShowBike = true;

namespace {
// These values must match the initial ones above, so that a reset gives the same state as a fresh
// start.
const engine::StaticReset resetGarageManager{[] {
    GarageManager::instance.reset();
    GarageManager::bikeNum = 2;
    GarageManager::riderNum = 2;
    GarageManager::shouldShowBike = true;
}};
}  // namespace

void GarageManager::onCreate() {
    instance = this;
    engine::App::current().addDescriber(*this, [this](std::ostream& out) { describe(out); });
}

void GarageManager::onEnable() { ShowCurrent3DModel(); }

void GarageManager::onDestroy() { engine::clearIfSelf(instance, this); }

void GarageManager::Show3DModel(int id, int rider) {
    _currentIndex = id;
    _currentRider = rider;
    // When the indices match no model this is null, and the loop then hides all the models.
    const engine::Object* shown = currentModel();
    for (const auto& model : _3dWeaponList) {
        if (!model) continue;
        model->transform().setPosition(defaultPos);
        model->setActive(model.get() == shown);
    }
}

void GarageManager::ShowBike() {
    shouldShowBike = true;
    Show3DModel(_currentIndex, _currentRider);
}

// The indices are left alone, so a later ShowBike() brings back the same model.
void GarageManager::HideBike() {
    shouldShowBike = false;
    for (const auto& model : _3dWeaponList)
        if (model) model->setActive(false);
}

void GarageManager::ShowCurrent3DModel() {
    // The saved bike index counts from 1 and the grid from 0; a saved 0 becomes -1, which
    // currentModel() answers with null.
    _currentIndex = ArchiveData::GetInstance().GetFirstWeaponIndex() - 1;
    _currentRider = engine::App::current().store().getInt("riderSelect", 0);
    if (shouldShowBike) ShowBike();
    else HideBike();
}

engine::Object* GarageManager::currentModel() const {
    // Negative values are refused before the cast, which would turn them into huge indices.
    if (_currentIndex < 0 || _currentRider < 0 || _currentRider >= riderNum) return nullptr;
    // With 2 per row, bike 1 with rider 0 is entry 2 and with rider 1 entry 3; a list shorter than
    // the grid gives null.
    const std::size_t index = static_cast<std::size_t>(_currentRider + _currentIndex * bikeNum);
    return index < _3dWeaponList.size() ? _3dWeaponList[index].get() : nullptr;
}

void GarageManager::playAlone(const std::string& clip) const {
    const engine::Object* model = currentModel();
    if (!model) return;
    if (auto* clips = model->getComponent<engine::Animation>()) clips->play(clip);
}

void GarageManager::PlayIdleAnim() {
    // An empty list has no index to draw, so nothing is played.
    if (idleAnims.empty()) return;
    playAlone(idleAnims[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(idleAnims.size())))]);
}

void GarageManager::PlayShowColdWeaponAnim() { playAlone(kShowColdWeaponClip); }

void GarageManager::PlayShowThermalWeaponAnim() { playAlone(kShowThermalWeaponClip); }

void GarageManager::describe(std::ostream& out) const {
    const engine::Object* model = currentModel();
    // A model counts as shown only when the showcase itself is active too, since a model keeps its
    // own active flag under an inactive parent.
    if (!object().activeInHierarchy() || !model || !model->activeSelf()) {
        out << "showcase none\n";
        return;
    }
    out << "showcase " << model->name();
    if (const auto* parts = model->getComponent<EquipmentParts>()) out << ": " << parts->describeOutfit();
    out << "\n";
}

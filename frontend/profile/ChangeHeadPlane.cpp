/*
 * Lets the player pick an avatar from a grid of cells. SelfProfile shows the page and then calls
 * UpdateHeadImageContainer, which reads the stored number, creates missing cells and fills them. A
 * click on a cell comes back through the static reference to OnChooseHeadSprite, which only moves
 * the mark; the back button writes a changed choice to ArchiveData. Avatar numbers run from 1,
 * while the sprite and cell lists are indexed from 0.
 */
#include "frontend/profile/ChangeHeadPlane.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "framework/audio/ResourceManager.h"
#include "framework/save/ArchiveData.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/profile/HeadIconItem.h"
#include "frontend/profile/SelfProfile.h"

engine::Ref<ChangeHeadPlane> ChangeHeadPlane::instacne;

namespace {
const engine::StaticReset resetChangeHeadPlane{[] { ChangeHeadPlane::instacne.reset(); }};
}  // namespace

void ChangeHeadPlane::onCreate() {
    instacne = this;
    _backBtn = GameUtility::FindDeepChild<engine::Button>(object(), kBackButton);
    const engine::Transform* container = GameUtility::FindDeepChild(object(), kContainer);
    _headImageContainer = container ? &container->object() : nullptr;
    _headSpriteList = ResourceManager::GetInstance().GetHeadSprites();
    EventTriggerListener::OnClickAddListener(_backBtn.get(), [this] { OnClickClose(); });
}

void ChangeHeadPlane::onDestroy() { engine::clearIfSelf(instacne, this); }

void ChangeHeadPlane::UpdateHeadImageContainer() {
    // Both numbers start equal, so closing without a click writes nothing.
    _currentHeadIndex = _targetHeadIndex = GetHeadIconIndex(false);
    CreateHeadIconSprite();
    InitInfo();
}

void ChangeHeadPlane::CreateHeadIconSprite() {
    if (!_headIconItemPrefab || !_headImageContainer) return;
    // Cells are kept between openings and only the shortfall is created: with 8 sprites and 8
    // cells a reopening adds none.
    while (_headIconItemList.size() < _headSpriteList.size()) {
        engine::Object& cell = engine::instantiate(*_headIconItemPrefab, &_headImageContainer->transform());
        cell.transform().setLocalScale({1.f, 1.f, 1.f});
        cell.transform().setLocalPosition({0.f, 0.f, 0.f});
        cell.transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        _headIconItemList.emplace_back(cell.getComponent<HeadIconItem>());
    }
}

void ChangeHeadPlane::InitInfo() {
    for (std::size_t k = 0; k < _headSpriteList.size() && k < _headIconItemList.size(); ++k) {
        HeadIconItem* cell = _headIconItemList[k].get();
        if (!cell) continue;
        cell->object().setActive(true);
        // List position k carries avatar number k + 1, which keeps 0 free to mean that no avatar
        // is stored.
        cell->Init(static_cast<int>(k) + 1, _headSpriteList[k], _currentHeadIndex);
    }
}

int ChangeHeadPlane::GetHeadIconIndex(bool store) {
    const int stored = ArchiveData::GetInstance().GetSelfHeadSpriteIndex();
    if (stored > 0) {
        if (store) ChangeHeadIconIndex(stored);
        return stored;
    }
    const int picked = engine::Random::Range(1, static_cast<int>(_headSpriteList.size()) + 1);
    // The pick is stored at once, so SelfProfile, which reads the same archive entry, shows the
    // same avatar.
    ChangeHeadIconIndex(picked);
    return picked;
}

void ChangeHeadPlane::ChangeHeadIconIndex(int index) { ArchiveData::GetInstance().SetSelfHeadSpriteIndex(index); }

void ChangeHeadPlane::OnChooseHeadSprite(int index) {
    _targetHeadIndex = index;
    for (const auto& cell : _headIconItemList)
        if (cell) cell->SetChooseImgState(index);
}

void ChangeHeadPlane::OnClickClose() {
    if (!SelfProfile::instance) {
        engine::Log::error("avatar picker: no profile window to go back to");
        return;
    }
    // Only the last choice counts: opened with 3, then clicked 5 and 3 again, the page writes
    // nothing.
    if (_targetHeadIndex != _currentHeadIndex) ChangeHeadIconIndex(_targetHeadIndex);
    SelfProfile::instance->ShowSelfInfoPlane();
}

/*
 * Steps an image through a list of sprites while a promotion event says it is on. The list is
 * fetched once at creation, and the image stays hidden until the event arrives with true. The
 * subscription lasts only while the component is enabled, but disabling leaves the on state as it
 * was.
 */
#include "framework/widgets/BlingGif.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/events/EventStringEnum.h"
#include "framework/audio/ResourceManager.h"
#include "framework/audio/SpriteHolder.h"

namespace {
const engine::StaticReset resetBlingGif{[] { BlingGif::instance.reset(); }};
}

void BlingGif::onCreate() {
    instance = this;
    _blingImage = getComponent<engine::Image>();
    _gifSpriteList = ResourceManager::GetInstance().GetBlingBlingSprites();
    if (_blingImage) _blingImage->setEnabled(false);
}

void BlingGif::onEnable() { RegisterEvent(); }

void BlingGif::onDisable() {
    _isDisable = true;
    UnRegisterEvent();
}

void BlingGif::onDestroy() { engine::clearIfSelf(instance, this); }

void BlingGif::RegisterEvent() { EventStringEnum::OnPromotionAdsOn.add(*this, &BlingGif::BlingBling); }

void BlingGif::UnRegisterEvent() { EventStringEnum::OnPromotionAdsOn.remove(*this, &BlingGif::BlingBling); }

void BlingGif::BlingBling(bool on) {
    if (_blingImage) _blingImage->setEnabled(on);
    _isBlingBling = on;
}

void BlingGif::onFrame() {
    if (!_isBlingBling || _gifSpriteList.empty()) return;
    const float now = engine::Time::time();
    if (now <= _nextChangeTime) return;
    // A null entry leaves the former sprite up for its turn.
    if (_blingImage && _gifSpriteList[static_cast<std::size_t>(_gifIndex)])
        _blingImage->setSprite(_gifSpriteList[static_cast<std::size_t>(_gifIndex)]->sprite);
    // Counted from the current time, so a long frame delays the animation and skips no sprite.
    _nextChangeTime = now + _eachWaitingTime;
    // With 3 sprites the index runs 0, 1, 2, 0. The empty list was turned away above, so the
    // modulo has no zero divisor.
    _gifIndex = (_gifIndex + 1) % static_cast<int>(_gifSpriteList.size());
}

#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
struct SpriteHolder;

// The glitter animation on the promotion icon: frames every 0.1 s while the promotion is on.
class BlingGif : public engine::Component {
public:
    static inline engine::Ref<BlingGif> instance;

    // Shows the image and starts the frames, or hides it and stops.
    void BlingBling(bool on);

    virtual void RegisterEvent();
    virtual void UnRegisterEvent();

    bool isBlinging() const { return _isBlingBling; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onDestroy() override;

    engine::Ref<engine::Image> _blingImage;
    float _waitingTime = 0.f;
    bool _isBlingBling = false;
    float _eachWaitingTime = 0.1f;
    float _nextChangeTime = 0.f;
    int _gifIndex = 0;
    std::vector<const SpriteHolder*> _gifSpriteList;
    bool _isDisable = false;
};

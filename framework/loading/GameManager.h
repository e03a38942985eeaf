#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The ride scene's second marker: delayed calls of a ride check that it is still there.
class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> Instance;

    void OnClickBuyBtn() {}

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

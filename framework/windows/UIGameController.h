#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Shows the more-games window outside the window stack (in a ride there is no stack).
class UIGameController : public engine::Component {
public:
    static inline engine::Ref<UIGameController> instance;
    static UIGameController* GetInstance() { return instance.get(); }

    void PushMoreGame();
    void PopMoreGame();

private:
    void onCreate() override;
    void onDestroy() override;
};

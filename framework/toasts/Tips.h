#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A short toast made from "UIInterface/Common/Tips" that removes itself 2 s after it is shown.
class Tips : public engine::Component {
public:
    engine::Ref<engine::Text> stringContent;

    void ShowTips(const std::string& content);

    static constexpr float kShowTime = 2.f;

private:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;
    void DestroySelf();
};

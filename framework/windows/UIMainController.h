#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/windows/UIType.h"

class GameUIRoot;

// The lobby's window stack: the top window on the front canvas, the ones below it parked, still
// visible, on the back canvas; a separate overlay stack on the help canvas. Back twice quits.
// Only the lobby has one: a caller that finds none is in a ride.
class UIMainController : public engine::Component {
public:
    static inline engine::Ref<UIMainController> instance;

    // Shows `type` on top; a type already on the stack is returned to instead.
    void Push(UIType type);
    void Pop();
    // Empties both stacks and hides the windows of the front and back canvases.
    void Clear();
    UIType GetCurrentUIType() const;
    void PopTo(UIType type);
    void Replace(UIType type);

    // The overlay stack on "UIRootHelp": nothing is parked there.
    void HttpPush(UIType type);
    void HttpPopTo(UIType type);
    void HttpPop();
    UIType HttpGetCurrentUIType() const;

    const std::vector<UIType>& Stack() const { return windowStack; }

    engine::Ref<GameUIRoot> uiRootBack;
    engine::Ref<GameUIRoot> uiRootFrontMain;
    engine::Ref<GameUIRoot> uiRootHelp;

private:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
    bool ready() const;

    std::vector<UIType> windowStack;
    std::vector<UIType> overlayStack;
    float _countDown = 0.5f;
    bool _isFirstClick = false;
    float _endTime = 0.f;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class UIBaseWindow;

// The common panel each window is wrapped in; the stack moves panels between canvases.
class UIWindowPanel : public engine::Component {
public:
    engine::Ref<UIBaseWindow> uiwindow;
    engine::Ref<engine::Image> bgImage;

    void ShowBg();
    void HideBg();
    void Init(UIBaseWindow* window);

private:
    void onCreate() override;
};

#pragma once
#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/windows/UIType.h"

class UIBaseWindow;

// The window factory: each window is made once from its template, wrapped in the common panel and
// kept until its scene goes; the next request after that makes it anew.
class UIWindowManager {
public:
    static UIWindowManager& GetInstance();
    static inline std::unique_ptr<UIWindowManager> instance;

    // The window of that type; nullptr (logged) when it has no template or the template holds no window.
    UIBaseWindow* GetWindow(UIType uiType);

private:
    UIBaseWindow* create(UIType uiType);

    std::map<UIType, engine::Ref<UIBaseWindow>> allWindowDic;
};

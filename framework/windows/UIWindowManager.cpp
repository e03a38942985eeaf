/*
 * Makes windows on request and hands back the same one while it lives. GetWindow looks in the
 * cache first and calls create only for a type that is absent or whose window is gone. A new
 * window is built inside a hidden panel, and the two are linked to each other before the caller
 * gets it.
 */
#include "framework/windows/UIWindowManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "framework/audio/ResourceManager.h"
#include "framework/windows/UIBaseWindow.h"
#include "framework/windows/UITypeName.h"
#include "framework/windows/UIWindowPanel.h"

namespace {
const engine::StaticReset resetWindowManager{[] { UIWindowManager::instance.reset(); }};
}

UIWindowManager& UIWindowManager::GetInstance() {
    if (!instance) instance = std::make_unique<UIWindowManager>();
    return *instance;
}

UIBaseWindow* UIWindowManager::GetWindow(UIType uiType) {
    if (auto it = allWindowDic.find(uiType); it != allWindowDic.end()) {
        // The cache does not keep a window alive: an entry can outlast its window, so it is tested
        // before use.
        if (it->second) return it->second.get();
        allWindowDic.erase(it);  // destroyed with its scene
    }
    UIBaseWindow* window = create(uiType);
    // A failure is not cached, so the next request for that type tries again.
    if (window) allWindowDic.emplace(uiType, window);
    return window;
}

UIBaseWindow* UIWindowManager::create(UIType uiType) {
    const std::string name = uiTypeName(uiType);
    const engine::Object* windowTemplate = nullptr;
    // The lookup's exception is turned into nullptr here, so callers have only a null check to
    // make.
    try {
        windowTemplate = ResourceManager::GetInstance().GetWindowPrefab(uiType);
    } catch (const std::out_of_range&) {
        engine::Log::error("window " + name + " has no template");
        return nullptr;
    }
    const engine::Object* panelTemplate = ResourceManager::GetInstance().GetUIWindowPanelPrefab();
    if (!windowTemplate || !panelTemplate) return nullptr;  // the resource layer has logged the path

    // Templates are stored inactive and the window is made inside its hidden panel, so nothing of
    // it wakes up (no enable hook) before a push shows the panel.
    engine::Object& panelObject = engine::instantiate(*panelTemplate);
    panelObject.setName(name + "Panel");
    if (panelObject.activeSelf()) panelObject.setActive(false);
    engine::Object& windowObject = engine::instantiate(*windowTemplate, &panelObject.transform());
    windowObject.setName(name);
    // The window is active in itself but still hidden by its panel, so showing the panel is enough
    // to show both.
    windowObject.setActive(true);
    auto* window = windowObject.getComponent<UIBaseWindow>();
    if (!window) {
        engine::Log::error("window template " + name + " holds no window");
        // The window object sits under the panel, so the panel is the one to destroy.
        engine::destroy(panelObject);
        return nullptr;
    }
    auto* panel = panelObject.getComponent<UIWindowPanel>();
    // A panel template without the component gets one here, so the links below can be set in
    // either case.
    if (!panel) panel = &panelObject.addComponent<UIWindowPanel>();
    panel->uiwindow = window;
    window->selfUIType = uiType;
    window->uiWindowPanel = panel;
    return window;
}

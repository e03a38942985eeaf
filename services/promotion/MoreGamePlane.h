#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/windows/UIBaseWindow.h"

namespace engine {
class Button;
class Object;
class RectTransform;
}  // namespace engine
class MoreGameItem;

// The more-games window: one row for each of our other games, in their file's order. Opened over
// the lobby on the window stack's overlay, or in a ride by the window controller.
class MoreGamePlane : public UIBaseWindow {
public:
    static inline engine::Ref<MoreGamePlane> Insatance;

    static constexpr const char* kRowTemplate = "MoreGameItem";
    static constexpr const char* kGrid = "Scrollect/viewPoint/AdsGridLayOut";

    // Rebuilds the rows from the promotion's common games but this app.
    void UpdateMoreGameItems();
    void OnClickCloseBtn();

    // The rows made so far, shown or not.
    const std::vector<engine::Ref<MoreGameItem>>& rows() const { return _moreGameItemList; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    engine::Ref<engine::Object> _moreGameItemPrefab;
    engine::Ref<engine::Object> _loadingTips;
    std::vector<engine::Ref<MoreGameItem>> _moreGameItemList;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Object> _layOut;
    engine::Ref<engine::RectTransform> bgLeft;
    engine::Ref<engine::RectTransform> bgRight;
};

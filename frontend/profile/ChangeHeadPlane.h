#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine
class HeadIconItem;

// The profile window's avatar picker: one cell per avatar, the chosen one marked; its back button
// stores the choice only when it differs from the stored avatar.
class ChangeHeadPlane : public engine::Component {
public:
    static engine::Ref<ChangeHeadPlane> instacne;

    static constexpr const char* kBackButton = "Button_Back";
    static constexpr const char* kContainer = "GridLayoutGroup_HeadImageContainer";

    engine::Ref<engine::Button> _backBtn;
    engine::Ref<engine::Object> _headImageContainer;
    // The cell template (scene data).
    const engine::Object* _headIconItemPrefab = nullptr;
    std::vector<engine::Ref<HeadIconItem>> _headIconItemList;
    std::vector<std::string> _headSpriteList;
    int _currentHeadIndex = -1;
    int _targetHeadIndex = -1;

    void UpdateHeadImageContainer();
    void CreateHeadIconSprite();
    void InitInfo();
    int GetHeadIconIndex(bool store);
    void ChangeHeadIconIndex(int index);
    void OnChooseHeadSprite(int index);
    void OnClickClose();

private:
    void onCreate() override;
    void onDestroy() override;
};

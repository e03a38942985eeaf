#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/windows/UIBaseWindow.h"

namespace engine {
class Button;
class Image;
class InputField;
class Object;
class Text;
}  // namespace engine

// The profile window of the lobby: the player's avatar, name and coins, the renaming field, the
// avatar picker and the bike list. A typed name is saved when the window is left or covered.
class SelfProfile : public UIBaseWindow {
public:
    // The live window; cleared when destroyed only if it is still this one.
    static engine::Ref<SelfProfile> instance;

    static constexpr const char* kSelfHeadImage = "Image_SelfHead";
    static constexpr const char* kChangeHeadButton = "Button_ChangeSelfHead";
    static constexpr const char* kNameInputField = "InputField_SelfNameInputField";
    static constexpr const char* kCloseButton = "Button_Close";
    static constexpr const char* kCoinText = "Text_SelfCoinNum";
    static constexpr const char* kRankText = "Text_GlobalHeadShotRank";
    static constexpr const char* kKillNumText = "Text_GlobalKillNum";
    static constexpr const char* kHeadShotText = "Text_GlobalHeadShotNum";
    static constexpr const char* kInputTipsText = "Text_InputTips";
    static constexpr const char* kTipsImage = "Image_Tips";
    static constexpr const char* kLengthTipsText = "Text_LengthTips";
    static constexpr const char* kWrongTipsText = "Text_WrongTips";
    static constexpr const char* kSelfInfoPlane = "SelfInfoPlane";
    static constexpr const char* kChangeHeadPlane = "ChangeHeadPlane";
    static constexpr const char* kChangeWeaponPlane = "ChangeWeaponPlane";

    engine::Ref<engine::Image> _selfHeadImg;
    engine::Ref<engine::Button> _changeHeadImgBtn;
    engine::Ref<engine::InputField> _nameInputField;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Text> _selfCoinNumTxt;
    engine::Ref<engine::Text> _globalHeadShotRankTxt;
    engine::Ref<engine::Text> _globalKillNumTxt;
    engine::Ref<engine::Text> _globalHeadShotTxt;
    engine::Ref<engine::Text> _inputFieldContentTip;
    engine::Ref<engine::Image> _inputFieldContentImgTip;
    engine::Ref<engine::Text> _lengthTipsTxt;
    engine::Ref<engine::Text> _wrongTips;
    engine::Ref<engine::Object> _selfInfoPlane;
    engine::Ref<engine::Object> _changeHeadPlane;
    engine::Ref<engine::Object> _changeWeaponPlane;
    bool isForced = false;

    // Fills and shows the main page; the lobby calls it after each push.
    void OnPlaneEnable();
    void UpdateSelfInfo();
    std::string GetSelfDisPlayName() const;
    void OnValueChanged(std::string text);
    // Shorter than 3 characters or longer than the field's limit.
    bool IsWrongInput() const;
    void SureNameInput();
    void UpdateDisplayName(const std::string& name, bool isMust);
    void SetSelfName(const std::string& name);
    void OnClickChangeHeadBtn();
    void OnClickCloseBtn();
    // The stored avatar number; without one a random avatar is picked and stored.
    int GetHeadIconIndex(bool store);
    void ChangeHeadIconIndex(int index);
    // `v` in decimal from 1 up, else "---".
    static void SetTxtContent(engine::Text* text, int v);
    // The hint picture blinks, calling itself again by name.
    void ShingTipsImg();
    void ShowSelfInfoPlane();

    void OnWindwoDisable() override { SureNameInput(); }
    void OnWindowExit() override { SureNameInput(); }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onFrame() override;

    void limitTipWidth();
    void fitTipToText();

    // The tip over the field sizes itself to its text until it is limited to the field's width.
    bool _tipFollowsText = false;
};

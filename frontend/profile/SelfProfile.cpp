/*
 * Runs the profile window: it shows the avatar and coins, edits the player's name and switches
 * between the main page and the avatar picker. OnPlaneEnable prepares each opening by refilling
 * the name, restarting the blinking hint and returning to the main page; onFrame then keeps the
 * tip's width up to date and stops the hint at the first focus. Typing only updates the length
 * display and the warning. The name reaches ArchiveData through SureNameInput, which the window's
 * disable and exit hooks call.
 */
#include "frontend/profile/SelfProfile.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/ResourceManager.h"
#include "framework/events/EventStringEnum.h"
#include "framework/save/ArchiveData.h"
#include "framework/util/GameUtility.h"
#include "framework/util/TextCharacters.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/windows/UIMainController.h"
#include "frontend/profile/ChangeHeadPlane.h"

engine::Ref<SelfProfile> SelfProfile::instance;

namespace {
const engine::StaticReset resetSelfProfile{[] { SelfProfile::instance.reset(); }};

constexpr int kShortestName = 3;
constexpr int kLongestName = 24;
constexpr float kBlinkSeconds = 0.8f;
const engine::Color kWrongColor{1.f, 0.f, 0.f, 1.f};
const engine::Color kRightColor{1.f, 1.f, 1.f, 1.f};

engine::Object* objectOf(const engine::Transform* t) { return t ? &t->object() : nullptr; }

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

// A missing component or rectangle counts as width 0.
float widthOf(const engine::Component* c) {
    const auto* rect = c ? c->object().getComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta().x : 0.f;
}

// Only the width changes; the present height is read and written back.
void setWidth(engine::Component* c, float width) {
    auto* rect = c ? c->object().getComponent<engine::RectTransform>() : nullptr;
    if (rect) rect->setSizeDelta({width, rect->sizeDelta().y});
}
}  // namespace

void SelfProfile::onCreate() {
    instance = this;
    // The invoke and cancelInvoke calls reach ShingTipsImg by its string, so the name registered
    // here and the names used there must stay the same.
    method("OnPlaneEnable", &SelfProfile::OnPlaneEnable);
    method("ShingTipsImg", &SelfProfile::ShingTipsImg);
    const engine::Object& self = object();
    _selfHeadImg = GameUtility::FindDeepChild<engine::Image>(self, kSelfHeadImage);
    _changeHeadImgBtn = GameUtility::FindDeepChild<engine::Button>(self, kChangeHeadButton);
    _nameInputField = GameUtility::FindDeepChild<engine::InputField>(self, kNameInputField);
    _closeBtn = GameUtility::FindDeepChild<engine::Button>(self, kCloseButton);
    _selfCoinNumTxt = GameUtility::FindDeepChild<engine::Text>(self, kCoinText);
    _globalHeadShotRankTxt = GameUtility::FindDeepChild<engine::Text>(self, kRankText);
    _globalKillNumTxt = GameUtility::FindDeepChild<engine::Text>(self, kKillNumText);
    _globalHeadShotTxt = GameUtility::FindDeepChild<engine::Text>(self, kHeadShotText);
    _inputFieldContentTip = GameUtility::FindDeepChild<engine::Text>(self, kInputTipsText);
    _inputFieldContentImgTip = GameUtility::FindDeepChild<engine::Image>(self, kTipsImage);
    _lengthTipsTxt = GameUtility::FindDeepChild<engine::Text>(self, kLengthTipsText);
    _wrongTips = GameUtility::FindDeepChild<engine::Text>(self, kWrongTipsText);
    _selfInfoPlane = objectOf(GameUtility::FindDeepChild(self, kSelfInfoPlane));
    _changeHeadPlane = objectOf(GameUtility::FindDeepChild(self, kChangeHeadPlane));
    _changeWeaponPlane = objectOf(GameUtility::FindDeepChild(self, kChangeWeaponPlane));
    if (_nameInputField)
        _nameInputField->onValueChanged.addListener([this](const std::string& text) { OnValueChanged(text); });
    EventTriggerListener::OnClickAddListener(_changeHeadImgBtn.get(), [this] { OnClickChangeHeadBtn(); });
    EventTriggerListener::OnClickAddListener(_closeBtn.get(), [this] { OnClickCloseBtn(); });
}

// The window listens only while it is enabled. onDisable must remove the same handler, or a hidden
// window would go on refreshing and repeated openings would add it again.
void SelfProfile::onEnable() { EventStringEnum::OnSelfInfoChanged.add(*this, &SelfProfile::UpdateSelfInfo); }

void SelfProfile::onDisable() { EventStringEnum::OnSelfInfoChanged.remove(*this, &SelfProfile::UpdateSelfInfo); }

void SelfProfile::onDestroy() { engine::clearIfSelf(instance, this); }

void SelfProfile::OnPlaneEnable() {
    UpdateSelfInfo();
    isForced = false;
    const std::string name = GetSelfDisPlayName();
    if (_nameInputField) _nameInputField->setText(name);
    // OnValueChanged empties the tip, so the tip is filled after the field; should setting the
    // field raise that event, the name still shows.
    if (_inputFieldContentTip) _inputFieldContentTip->setText(name);
    _tipFollowsText = true;
    fitTipToText();
    if (GameUtility* utility = GameUtility::GetInstance())
        utility->DelayTime(0.1f, [self = engine::Ref<SelfProfile>(this)] {
            // The window may be gone when the delay ends, so the callback holds a Ref and tests it
            // before use.
            if (self) self->limitTipWidth();
        });
    // A call still pending from an earlier opening would run beside the new chain, and the two
    // would disturb each other's blinking, so it is cancelled first.
    cancelInvoke("ShingTipsImg");
    ShingTipsImg();
    ShowSelfInfoPlane();
}

void SelfProfile::fitTipToText() {
    if (_inputFieldContentTip) setWidth(_inputFieldContentTip.get(), _inputFieldContentTip->preferredWidth());
}

// Caps the tip at the field's width. With a field of 300, a tip of 320 is set to 300 and stops
// following its text, while a tip of 200 is left alone and goes on following it.
void SelfProfile::limitTipWidth() {
    if (!_inputFieldContentTip || !_nameInputField) return;
    const float field = widthOf(_nameInputField.get());
    if (widthOf(_inputFieldContentTip.get()) < field) return;
    setWidth(_inputFieldContentTip.get(), field);
    // Without this the next onFrame would widen the tip to its full text again.
    _tipFollowsText = false;
}

void SelfProfile::onFrame() {
    if (_tipFollowsText) fitTipToText();
    // isForced latches at the first focus, so the hint is stopped once and stays hidden for the
    // rest of the opening; OnPlaneEnable clears the flag.
    if (isForced || !_nameInputField || !_nameInputField->isFocused()) return;
    isForced = true;
    cancelInvoke("ShingTipsImg");
    if (_inputFieldContentImgTip) _inputFieldContentImgTip->object().setActive(false);
}

void SelfProfile::UpdateSelfInfo() {
    // GetHeadIconIndex stores a random avatar when there is none, so this refresh can also write
    // to ArchiveData.
    if (_selfHeadImg) _selfHeadImg->setSprite(ResourceManager::GetInstance().GetHeadSprite(GetHeadIconIndex(false)));
    if (_selfCoinNumTxt) _selfCoinNumTxt->setText(std::to_string(ArchiveData::GetInstance().GetPlayerMoney()));
    SetTxtContent(_globalHeadShotRankTxt.get(), 1);
}

std::string SelfProfile::GetSelfDisPlayName() const { return ArchiveData::GetInstance().GetSelfName(); }

// Replaces the tip with live feedback on the length. With a limit of 24, a text of 2 characters
// shows 2/24 in red together with the warning, and one of 4 characters shows 4/24 in white without
// it.
void SelfProfile::OnValueChanged(std::string text) {
    if (_inputFieldContentTip) _inputFieldContentTip->setText("");
    const int limit = _nameInputField ? _nameInputField->characterLimit() : 0;
    const bool wrong = IsWrongInput();
    if (_lengthTipsTxt) {
        _lengthTipsTxt->setText(std::to_string(text_characters::count(text)) + "/" + std::to_string(limit));
        _lengthTipsTxt->setColor(wrong ? kWrongColor : kRightColor);
        if (auto* outline = _lengthTipsTxt->object().getComponent<engine::Outline>())
            outline->setEffectColor(wrong ? kWrongColor : kRightColor);
    }
    if (_wrongTips) _wrongTips->object().setActive(wrong);
}

bool SelfProfile::IsWrongInput() const {
    // A missing field counts as wrong input, which is what lets SureNameInput use the field after
    // this check without testing it again.
    if (!_nameInputField) return true;
    const int characters = text_characters::count(_nameInputField->text());
    return characters < kShortestName || characters > _nameInputField->characterLimit();
}

void SelfProfile::SureNameInput() {
    // A name of the wrong length is dropped here and the archive keeps the one it has.
    if (IsWrongInput()) return;
    UpdateDisplayName(_nameInputField->text(), false);
}

// Turns a name of any length into one to store: an empty one becomes Guest, one of 1 or 2
// characters gets three spaces, so 2 become 5, and one above 24 is cut to its first 24. Names
// coming from SureNameInput have at least 3 characters, so for them only the cut can apply.
void SelfProfile::UpdateDisplayName(const std::string& name, bool /*isMust*/) {
    const int characters = text_characters::count(name);
    std::string shown = name;
    if (characters == 0) shown = "Guest";
    else if (characters <= 2) shown = name + "   ";
    else if (characters > kLongestName) shown = text_characters::first(name, kLongestName);
    SetSelfName(shown);
}

void SelfProfile::SetSelfName(const std::string& name) { ArchiveData::GetInstance().SetSelfName(name); }

void SelfProfile::OnClickChangeHeadBtn() {
    setShown(_selfInfoPlane, false);
    setShown(_changeHeadPlane, true);
    // The picker is refilled at each opening, so a mark left by a choice that was never confirmed
    // gives way to the stored avatar.
    if (ChangeHeadPlane::instacne) ChangeHeadPlane::instacne->UpdateHeadImageContainer();
}

void SelfProfile::OnClickCloseBtn() {
    // Without a window controller there is nothing to pop, so the window just deactivates itself.
    if (UIMainController::instance) UIMainController::instance->Pop();
    else object().setActive(false);
}

int SelfProfile::GetHeadIconIndex(bool store) {
    const int stored = ArchiveData::GetInstance().GetSelfHeadSpriteIndex();
    if (stored > 0) {
        if (store) ChangeHeadIconIndex(stored);
        return stored;
    }
    const int avatars = static_cast<int>(ResourceManager::GetInstance().GetHeadSprites().size());
    const int picked = engine::Random::Range(1, avatars + 1);
    // Storing the pick makes the next call return the same number, so the avatar does not change
    // from one refresh to the next.
    ChangeHeadIconIndex(picked);
    return picked;
}

void SelfProfile::ChangeHeadIconIndex(int index) { ArchiveData::GetInstance().SetSelfHeadSpriteIndex(index); }

void SelfProfile::SetTxtContent(engine::Text* text, int v) {
    if (text) text->setText(v >= 1 ? std::to_string(v) : "---");
}

void SelfProfile::ShingTipsImg() {
    if (_inputFieldContentImgTip) {
        engine::Object& hint = _inputFieldContentImgTip->object();
        // Each call flips the picture's own active flag, so it is on for 0.8 seconds and off for
        // 0.8 seconds.
        hint.setActive(!hint.activeSelf());
    }
    // The next call is scheduled even when there is no picture; onFrame ends the chain by
    // cancelling it.
    invoke("ShingTipsImg", kBlinkSeconds);
}

void SelfProfile::ShowSelfInfoPlane() {
    setShown(_selfInfoPlane, true);
    setShown(_changeHeadPlane, false);
}

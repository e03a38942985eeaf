#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Object;
class Rigidbody;
class Text;
}  // namespace engine
class MainMenuScript;

// The prize reel: a strip of prize tiles on a physics body. A spin costs a ticket and throws the
// strip sideways with one of eight presets; its drag grows until it stops, and the tile under the
// pointer then pays its prize at once, flies out to the display point while the prize line types
// itself, and flies back; the strip then returns to its place and the reel is free again a second
// later. A swipe across the reel spins it too, harder the longer the swipe.
class resetDailySpin : public engine::Component {
public:
    struct Preset {
        float velocity;
        float force;
        float dragWaitTime;
    };
    static constexpr std::array<Preset, 8> kPresets{{
        {-40.f, 500.f, 0.25f},
        {-80.f, 900.f, 0.1f},
        {-40.f, 300.f, 0.3f},
        {-100.f, 750.f, 0.35f},
        {-100.f, 850.f, 0.2f},
        {-10.f, 500.f, 0.4f},
        {-100.f, 750.f, 0.4f},
        {-44.f, 750.f, 0.3f},
    }};
    // A draw of 0 to 19 picks preset draw % 8: the first four come up three times in twenty.
    static constexpr int kDraws = 20;
    static const Preset& PresetOfDraw(int draw) { return kPresets[static_cast<std::size_t>(draw) % kPresets.size()]; }

    // Where the strip stands when it is reset, within its parent.
    static constexpr glm::vec3 kStripHome{1.1f, 0.f, -15.4f};
    static constexpr float kSwipePixels = 30.f;
    static constexpr float kStoppedSpeed = 0.05f;
    static constexpr float kDragStep = 0.25f;
    static constexpr float kNear = 0.5f;
    static constexpr float kFlyStep = 1.f;
    static constexpr const char* kReturnClip = "spinReturn";

    engine::Ref<MainMenuScript> mainmenu;
    engine::AudioClip rewardSound;
    float dragWaitTime = 0.f;
    float swipeValue = 1.f;
    engine::Ref<engine::Object> firework;
    engine::Ref<engine::Object> insufficientTicket;
    engine::Ref<engine::Text> bonusText;
    bool start = false;
    engine::Ref<engine::Object> ticketImage;
    // The picking ray starts here; the tiles are the direct children of `parent`; the won tile
    // flies to `target`.
    engine::Ref<engine::Object> pointer;
    engine::Ref<engine::Object> parent;
    engine::Ref<engine::Object> target;
    float force = 0.f;
    float velocity = 0.f;
    engine::RaycastHit hit;
    std::vector<engine::Ref<engine::Object>> childs;
    // The current swipe's first and last touch places (screen pixels).
    glm::vec3 fp{0.f};
    glm::vec3 lp{0.f};
    int amountOfBonus = 0;
    std::string bonusWonText;
    bool moveTowardTarget = false;
    glm::vec3 startingPosOfChild{0.f};
    std::string textAdded;
    bool moveTowardOriginal = false;

    void startSpinner();
    void resetParent();
    void giveBonusbool();
    // Pays the prize of a tile named `name` whose first child is named `childName`; false when the
    // amount is not a whole number, which pays nothing.
    bool giveBonus(const std::string& name, const std::string& childName);
    engine::Routine rescaleReward(engine::Ref<engine::Object> tile);
    engine::Routine originalPos(engine::Ref<engine::Object> tile);
    engine::Routine TypeText();
    engine::Routine slowDown();

private:
    void onCreate() override;
    void onFrame() override;

    engine::Rigidbody* body() const;
    void pick();
    void followSwipe();
};

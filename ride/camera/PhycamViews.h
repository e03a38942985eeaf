#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

class camFollow;
class heavyBikeTurns;
class newLevelHarley;

// The ride's camera controller, on the main camera: a shared view counter picks one of the
// preset views of the chase camera (riding, ramp, jump, finish, slow motion); it tints the screen
// during a boost and slow motion, and runs the slow-motion button, which spends a "timers" charge.
class PhycamViews : public engine::Component {
public:
    static inline engine::Ref<PhycamViews> instance;
    static inline int counter = 2;  // the view; set it, then changeCamView()
    static inline bool slowBundleOpened = false;
    static inline bool slowingDown = false;
    static inline float startedValue = 0.f;  // the "timers" count the gauge is scaled to
    static inline float updatedValue = 0.f;  // the share of the gauge one charge takes

    // Scene references.
    engine::Ref<engine::Object> tiltPanel, heavyPanel, harleyPanel;
    engine::Ref<engine::Object> timeSlowPanel;  // the slow-motion bundle panel
    engine::Ref<engine::Object> timerBG;
    engine::Ref<engine::Image> timerFG;
    engine::Ref<heavyBikeTurns> parentBike;
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> camTarget;  // what view 14 looks at
    engine::Ref<engine::Object> healthBar;
    engine::Ref<newLevelHarley> leftbike, rightbike;

    // State.
    bool crash = false;
    bool isdead = false;
    bool levelClear = false;
    engine::Ref<camFollow> script;
    bool boostOn = false;
    bool isSlowed = false;
    engine::Texture t;
    engine::Color currentBlendColor{0.f, 0.f, 0.f, 0.f};
    engine::Color blueColor{0.29f, 0.5f, 0.99f, 0.2f};
    engine::Color orangeColor{0.88f, 0.51f, 0.05f, 0.1f};
    int randomCameras = 0;
    float cameraSwitchTime = 6.f;

    void changeCamView();
    void SlowMotion();
    void closeTimerBundle();
    void startCameras();
    void changeBack();
    void showCockpitView();
    void oppoCrashCam();
    void slowDownCamera();
    void adjustCam();

    // The controller that applies views for the ride: the bike's main camera, else the live one.
    static PhycamViews* applying();

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void onDestroy() override;

    engine::Routine cam11View();
    // The chase camera beside it, found the first time it is needed (the main camera is off, so
    // not yet started, during the intro).
    camFollow* chase();
    void easeBack(float height, float distanceTo, float distanceLow, float distanceHigh, float heightLow,
                  float heightHigh);
    bool riderDown() const;
};

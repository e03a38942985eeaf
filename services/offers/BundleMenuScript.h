#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The bundle panels' free buttons, as the ride's panels ask them to follow the rewarded videos.
// Nothing in a scene carries it yet; the revive offer's bundle panel asks it only while it is there.
class BundleMenuScript : public engine::Component {
public:
    static inline engine::Ref<BundleMenuScript> Instance;

    // Keeps the free buttons in step with the videos while a panel is open.
    virtual void StartCheckItemAvail() {}
    virtual void StopCheckItemAvail() {}

protected:
    void onCreate() override { Instance = this; }
    void onDestroy() override { engine::clearIfSelf(Instance, this); }
};

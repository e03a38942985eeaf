#pragma once
#include "engine/core/Component.h"

// Navigation state carried between the lobby and a ride.
class bikeSelection : public engine::Component {
public:
    static inline bool backToMode = false;
    static inline bool backFromLevel = false;
    // Bike model of the next ride (1 or 2).
    static inline int bikeCount = 1;
    static inline bool videoWatched = false;

private:
    void onStart() override;
};

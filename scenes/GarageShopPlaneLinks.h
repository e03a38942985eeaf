#pragma once
#include "engine/core/Component.h"

namespace scenes {

// Wires a garage window made from its template: the item panel's bars, locks and highlights, the
// tabs' lists, stat groups, side buttons and showcase objects (under "GarageRoot"), the counter's
// button and text, and what every button does. It is the window's first component, so the others
// find their parts when they are created.
class ShopPlaneLinks : public engine::Component {
private:
    void onCreate() override;
};

}  // namespace scenes

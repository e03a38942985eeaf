/*
 * Reads the stored level on each enable, parents the ring to the matching node and then sets a
 * fixed offset from its parent.
 */
#include "frontend/tracks/missionmap/ringLocation.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "frontend/tracks/levelScript.h"

void ringLocation::onEnable() {
    const int real = levelScript::GetRealLevel(engine::App::current().store().getInt("levels", 0));
    // A real level outside the list, or an empty entry, leaves the ring under its present parent.
    if (real >= 1 && static_cast<std::size_t>(real) <= levels.size())
        if (engine::Object* node = levels[static_cast<std::size_t>(real - 1)].get())
            transform().setParent(&node->transform(), true);
    transform().setLocalPosition({4.035f, 0.f, 3.63f});
}

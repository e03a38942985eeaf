/*
 * Holds the promotion list as a raw pointer guarded by a Ref to its owner; current() gives null
 * once the owner is gone, so callers must check it.
 */
#include "framework/loading/PromotedGames.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

namespace {
engine::Ref<engine::Component> owner;
const PromotedGames* games = nullptr;
const engine::StaticReset resetPromotedGames{[] {
    owner.reset();
    games = nullptr;
}};
}  // namespace

const PromotedGames* PromotedGames::current() { return owner ? games : nullptr; }

void PromotedGames::install(engine::Component& component, const PromotedGames& list) {
    owner = &component;
    games = &list;
}

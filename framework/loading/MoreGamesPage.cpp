/*
 * Pairs a raw page pointer with a Ref to its owning component, so ShowPage reaches the page only
 * while that owner lives and otherwise does nothing; installing again replaces both.
 */
#include "framework/loading/MoreGamesPage.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

namespace {
engine::Ref<engine::Component> owner;
MoreGamesPage* page = nullptr;
const engine::StaticReset resetMoreGamesPage{[] {
    owner.reset();
    page = nullptr;
}};
}  // namespace

MoreGamesPage* MoreGamesPage::current() { return owner ? page : nullptr; }

void MoreGamesPage::ShowPage() {
    if (MoreGamesPage* live = current()) live->Show();
}

void MoreGamesPage::install(engine::Component& component, MoreGamesPage& controller) {
    owner = &component;
    page = &controller;
}

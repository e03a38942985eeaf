/*
 * Keeps the registered banner as a raw pointer beside a Ref to its owning component, and hands the
 * pointer out only while that Ref is set; a later install replaces both.
 */
#include "framework/loading/AdBanner.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

namespace {
engine::Ref<engine::Component> owner;
AdBanner* banner = nullptr;
const engine::StaticReset resetBanner{[] {
    owner.reset();
    banner = nullptr;
}};
}  // namespace

AdBanner* AdBanner::current() { return owner ? banner : nullptr; }

void AdBanner::install(engine::Component& component, AdBanner& facade) {
    owner = &component;
    banner = &facade;
}

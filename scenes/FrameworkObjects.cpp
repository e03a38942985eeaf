/*
 * Makes objects that several scenes share. The two factories return an object the caller owns and
 * spawns, while `adaptToScreen` adds its components to a canvas the caller already has.
 */
#include "scenes/FrameworkObjects.h"

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/audio/AudioManager.h"
#include "framework/startup/bikeSelection.h"
#include "framework/windows/UIAdaptation.h"

namespace scenes {

std::unique_ptr<engine::Object> audioManagerObject() {
    auto root = engine::Object::create("AudioManager");
    // Neither source plays by itself on load. Both children are in place before `AudioManager`
    // joins the root.
    for (const char* name : {"AudioSource_Music", "AudioSource_Sound"}) {
        auto& source = root->createChild(name).addComponent<engine::AudioSource>();
        source.setPlayOnAwake(false);
    }
    root->addComponent<AudioManager>();
    return root;
}

std::unique_ptr<engine::Object> bikeSelectionObject() {
    auto holder = engine::Object::create("bikeSelection");
    holder->addComponent<bikeSelection>();
    return holder;
}

void adaptToScreen(engine::Object& canvas) {
    // The layouts are drawn for a 1334 × 750 screen.
    canvas.addComponent<engine::CanvasScaler>().setReferenceResolution({1334.f, 750.f});
    canvas.addComponent<UIAdaptation>();
}

}  // namespace scenes

/*
 * Registers the ambience clips and spawns the framework objects of a ride. The two clip tables
 * serve both jobs: registerRideAmbience files the clips under their paths, and rideAmbience looks
 * the same paths up to fill its component's two lists. Registration therefore has to come before
 * addFrameworkToRide.
 */
#include "scenes/RideFramework.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "framework/audio/RandomBgManager.h"
#include "scenes/FrameworkObjects.h"

namespace scenes {
namespace {
struct ClipSpec {
    const char* name;
    float seconds;
};

// One of these opens a ride; one of the others plays every 30 s of it.
constexpr ClipSpec kFirstSounds[] = {{"Ambience_EngineStart", 3.5f}, {"Ambience_CrowdCheer", 4.f}};
constexpr ClipSpec kSounds[] = {{"Ambience_Wind", 12.f}, {"Ambience_Hawk", 2.5f}, {"Ambience_DistantTraffic", 9.f}};

// Registration and lookup both go through this function, so their paths cannot drift apart.
std::string pathOf(const ClipSpec& clip) { return std::string("Ambience/") + clip.name; }

// N is deduced from the table, so a new row needs no count changed elsewhere.
template <std::size_t N>
std::vector<const engine::AudioClip*> clips(const ClipSpec (&specs)[N]) {
    std::vector<const engine::AudioClip*> out;
    for (const ClipSpec& clip : specs) out.push_back(engine::Resources::get<engine::AudioClip>(pathOf(clip)));
    return out;
}

std::unique_ptr<engine::Object> rideAmbience() {
    auto root = engine::Object::create("RandomBgManager");
    root->addComponent<engine::AudioSource>().setPlayOnAwake(false);
    auto& ambience = root->addComponent<RandomBgManager>();
    ambience.firstSound = clips(kFirstSounds);
    ambience.sound = clips(kSounds);
    return root;
}
}  // namespace

void registerRideAmbience() {
    const auto add = [](const ClipSpec& clip) {
        // A path that already has a clip is skipped, which makes repeated calls harmless.
        if (!engine::Resources::has<engine::AudioClip>(pathOf(clip))) engine::AudioClip::registerAt(pathOf(clip), clip.seconds);
    };
    for (const ClipSpec& clip : kFirstSounds) add(clip);
    for (const ClipSpec& clip : kSounds) add(clip);
}

void addFrameworkToRide() {
    engine::spawn(bikeSelectionObject());
    engine::spawn(audioManagerObject());
    engine::spawn(rideAmbience());
}

}  // namespace scenes

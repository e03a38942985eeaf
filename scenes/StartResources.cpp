#include "scenes/StartResources.h"

#include <string>

#include "engine/AudioClip.h"
#include "engine/Resources.h"

namespace scenes {
namespace {
struct ClipSpec {
    const char* name;
    float seconds;
};

// Every clip the music and effect ids name, with its length.
constexpr ClipSpec kClips[] = {
    {"Music_MainInterface", 96.f},
    {"Music_InGame", 142.f},
    {"Sound_Button", 0.25f},
    {"Sound_HeadShoot", 0.8f},
};

void registerClip(const ClipSpec& clip) {
    const std::string path = std::string("Music/") + clip.name;
    // Registered once per process: the loaded clips are kept by address.
    if (!engine::Resources::has<engine::AudioClip>(path)) engine::AudioClip::registerAt(path, clip.seconds);
}
}  // namespace

void registerStartResources() {
    for (const ClipSpec& clip : kClips) registerClip(clip);
}

}  // namespace scenes

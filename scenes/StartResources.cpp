/*
 * Fills the resource registry with sound clips and named sprites, each under the path it is later
 * loaded by. Both helpers look the path up first and leave an existing entry alone, so a second
 * call of registerStartResources does not replace assets that are already in use.
 */
#include "scenes/StartResources.h"

#include <string>

#include "engine/media/AudioClip.h"
#include "engine/core/Resources.h"
#include "framework/audio/SpriteHolder.h"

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

constexpr int kAvatars = 12;
constexpr int kGlitterFrames = 8;

// Registered once per process: what was loaded is kept by address.
void registerClip(const ClipSpec& clip) {
    // The effects share the folder with the music: "Sound_Button" becomes "Music/Sound_Button".
    const std::string path = std::string("Music/") + clip.name;
    if (!engine::Resources::has<engine::AudioClip>(path)) engine::AudioClip::registerAt(path, clip.seconds);
}

void registerSprite(const std::string& path, const std::string& sprite) {
    if (!engine::Resources::has<SpriteHolder>(path)) engine::Resources::registerAsset(path, SpriteHolder{sprite});
}
}  // namespace

void registerStartResources() {
    for (const ClipSpec& clip : kClips) registerClip(clip);
    // Avatars are numbered from 1 to 12 inclusive and ranks from 1 to 3, but the glitter frames
    // run from 0 to 7.
    for (int i = 1; i <= kAvatars; ++i) {
        const std::string name = "HeadSprite" + std::to_string(i);
        registerSprite("HeadSprite/HeadSprites/" + name, name);
    }
    registerSprite("HeadSprite/UnKnown/Unknown", "Unknown");
    for (int rank = 1; rank <= 3; ++rank) {
        const std::string name = "Rank" + std::to_string(rank);
        registerSprite("LeaderBoard/Rank/" + name, name);
    }
    for (int frame = 0; frame < kGlitterFrames; ++frame) {
        const std::string name = "BlingBling" + std::to_string(frame);
        registerSprite("UIInterface/BlingBling/" + name, name);
    }
}

}  // namespace scenes

/*
 * The name is whatever follows the last slash: a path without one is used whole, and a trailing
 * slash gives an empty name.
 */
#include "engine/media/AudioClip.h"

#include "engine/core/Resources.h"

namespace engine {

void AudioClip::registerAt(const std::string& path, float length) {
    const auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Resources::registerAsset(path, AudioClip{std::move(name), length});
}

}  // namespace engine

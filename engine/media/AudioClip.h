#pragma once
#include <string>

namespace engine {

// A sound as the game knows it: a name and how long it plays. The headless backend plays no
// samples, so the length is what decides when a source falls silent.
struct AudioClip {
    std::string name;
    float length = 0.f;  // seconds at pitch 1

    friend bool operator==(const AudioClip&, const AudioClip&) = default;

    // Registers a clip as a typed resource at `path` ("Music/Music_InGame"); its name is the
    // last part of the path.
    static void registerAt(const std::string& path, float length);
};

}  // namespace engine

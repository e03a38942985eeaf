#pragma once
#include <string>

// Effect clip ids; each is named after its clip under "Music/".
enum class SoundType { Sound_Button = 0, Sound_HeadShoot = 1 };

inline std::string toString(SoundType type) {
    switch (type) {
        case SoundType::Sound_Button: return "Sound_Button";
        case SoundType::Sound_HeadShoot: return "Sound_HeadShoot";
    }
    return "";
}

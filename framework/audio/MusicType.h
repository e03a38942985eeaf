#pragma once
#include <string>

// Music clip ids; each is named after its clip under "Music/".
enum class MusicType { Music_MainInterface = 0, Music_InGame = 1 };

inline std::string toString(MusicType type) {
    switch (type) {
        case MusicType::Music_MainInterface: return "Music_MainInterface";
        case MusicType::Music_InGame: return "Music_InGame";
    }
    return "";
}

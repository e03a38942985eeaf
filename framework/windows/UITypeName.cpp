/*
 * Gives the name of a window type through a switch without a default, which lets compilers warn
 * when a new enumerator has no case.
 */
#include "framework/windows/UITypeName.h"

std::string uiTypeName(UIType type) {
    switch (type) {
        case UIType::UnKnown: return "UnKnown";
        case UIType::StartGame: return "StartGame";
        case UIType::GameMenu: return "GameMenu";
        case UIType::Loading: return "Loading";
        case UIType::MapChoosePlane: return "MapChoosePlane";
        case UIType::ShopPlane: return "ShopPlane";
        case UIType::Setting: return "Setting";
        case UIType::MoreGame: return "MoreGame";
        case UIType::LeaderBoard: return "LeaderBoard";
        case UIType::SelfProfile: return "SelfProfile";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "UnKnown";
}

#pragma once
#include <string>

// One weapon's description in the five interface languages.
struct WeaponMessage {
    std::string weaponName;
    std::string chinese_Des;
    std::string chinese_Des_Tra;
    std::string english_Des;
    std::string japanese_Des;
    std::string portuguese_Des;
};

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/promotion/PromotionTypes.h"

// One "AdContent" element of a promotion file.
struct PromotionEntry {
    std::string gameName;
    std::string gameTextureName;
    std::string gamePackageId;
    int displayWeight = 0;  // the highly file only
};

// A promotion file's contents, checked whole: an object with "ShowInterval" and "AdContent", an
// array of objects with text "GameName", "GameTextureName", "GamePackageId" and, in the highly
// file, "DisplayWeight". The numbers are integers or integer texts within 32 bits.
struct PromotionFile {
    int showInterval = 0;
    std::vector<PromotionEntry> entries;

    // Nothing when any part fails; `why` then says which.
    static std::optional<PromotionFile> parse(std::string_view text, PromotionType type, std::string& why);
};

/*
 * Builds resource paths and looks them up in engine::Resources for prefabs, pictures, music clips
 * and weapon descriptions. Prefabs and clips come back as pointers, while heads and medals come
 * back as sprite strings, empty when even the fallback picture is missing. Weapon descriptions
 * take another way: they are parsed from JSON and added to GameConst instead of being returned.
 */
#include "framework/audio/ResourceManager.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/media/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "framework/startup/GameConst.h"
#include "framework/audio/SpriteHolder.h"
#include "framework/windows/UIResourceDefines.h"

namespace {
const engine::StaticReset resetResourceManager{[] { ResourceManager::urmIst.reset(); }};

// A member as text: strings as they are, anything else as its JSON form.
std::string memberText(const nlohmann::json& element, const char* member) {
    // at throws when the member is missing or the element is not an object, and
    // LoadWeaponMessageThings relies on that to notice a malformed entry. A number 5 becomes the
    // text "5".
    const nlohmann::json& value = element.at(member);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

constexpr const char* kHeadFolder = "HeadSprite/HeadSprites/";
constexpr const char* kHeadPrefix = "HeadSprite/HeadSprites/HeadSprite";
constexpr const char* kUnknownHead = "HeadSprite/UnKnown/Unknown";

// The number a name ends with ("HeadSprite12" gives 12); names without one sort first.
long long trailingNumber(const std::string& name) {
    std::size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    // More than 15 digits count as no number, which keeps stoll within the range of long long so
    // that it cannot throw. A name such as "Head007" gives 7, and "Head7a" gives -1.
    if (start == name.size() || name.size() - start > 15) return -1;
    return std::stoll(name.substr(start));
}
}  // namespace

ResourceManager& ResourceManager::GetInstance() {
    // Also makes a new instance after the static reset has dropped the old one, so a reference
    // must not be kept across a reset.
    if (!urmIst) urmIst = std::make_unique<ResourceManager>();
    return *urmIst;
}

ResourceManager::ResourceManager() : localUIPath("UIInterface/") {}

const engine::Object* ResourceManager::GetWindowPrefab(UIType type) const {
    return engine::Resources::load(UIResourceDefines::GetUIPrefabPath(type));
}
const engine::Object* ResourceManager::GetUIWindowPanelPrefab() const {
    return engine::Resources::load("UIInterface/Common/UIWindowPanel");
}
const engine::Object* ResourceManager::GetTips() const { return engine::Resources::load("UIInterface/Common/Tips"); }
const engine::Object* ResourceManager::GetMapLevelToggle() const { return engine::Resources::load("UIInterface/Toggle_Map"); }

std::string ResourceManager::GetHeadSprite(int headindex) const {
    // Index 7 asks for "HeadSprite/HeadSprites/HeadSprite7". Zero, negative indexes and indexes
    // without a resource fall through to the unknown head.
    if (headindex > 0) {
        const std::string path = kHeadPrefix + std::to_string(headindex);
        if (engine::Resources::has<SpriteHolder>(path)) return engine::Resources::get<SpriteHolder>(path)->sprite;
    }
    const SpriteHolder* unknown = engine::Resources::get<SpriteHolder>(kUnknownHead);
    return unknown ? unknown->sprite : std::string();
}

std::vector<std::string> ResourceManager::GetHeadSprites() const {
    auto heads = engine::Resources::getAll<SpriteHolder>(kHeadFolder);
    // Sorted by number first, so HeadSprite2 comes before HeadSprite10, which plain text order
    // would reverse. Equal numbers fall back to the path, which keeps the order fixed.
    std::stable_sort(heads.begin(), heads.end(), [](const auto& a, const auto& b) {
        const long long na = trailingNumber(a.first), nb = trailingNumber(b.first);
        return na != nb ? na < nb : a.first < b.first;
    });
    std::vector<std::string> sprites;
    for (const auto& [path, holder] : heads) sprites.push_back(holder->sprite);
    return sprites;
}

std::string ResourceManager::GetLeaderBoardRankIMg(int rank) const {
    // Ranks outside 1 to 3 are clamped: 0 gets the picture of rank 1, and 8 that of rank 3.
    const SpriteHolder* medal =
        engine::Resources::get<SpriteHolder>("LeaderBoard/Rank/Rank" + std::to_string(std::clamp(rank, 1, 3)));
    return medal ? medal->sprite : std::string();
}

std::vector<const SpriteHolder*> ResourceManager::GetBlingBlingSprites() const {
    // Listed in path order, which is name order within one folder.
    const auto frames = engine::Resources::getAll<SpriteHolder>("UIInterface/BlingBling/");
    std::vector<const SpriteHolder*> out;
    for (const auto& [path, holder] : frames) out.push_back(holder);
    return out;
}

std::vector<const engine::AudioClip*> ResourceManager::GetAllAudioClip() const {
    std::vector<const engine::AudioClip*> clips;
    for (const auto& [path, clip] : engine::Resources::getAll<engine::AudioClip>("Music/")) clips.push_back(clip);
    return clips;
}

void ResourceManager::LoadWeaponMessageThings() const {
    const auto text = engine::Resources::loadText("WeaponDescription/WeaponDescription");
    if (!text) return;  // the resource layer has logged the missing file; start-up goes on without descriptions
    // With exceptions switched off, broken JSON gives a discarded value, which fails the is_object
    // test below. Unreadable text and a wrong layout therefore end in the same log line.
    const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
    // The order of the tests matters: contains must come before table["weapons"], because reading
    // a missing key of a const json value is undefined behaviour.
    if (!table.is_object() || !table.contains("weapons") || !table["weapons"].is_array()) {
        engine::Log::error("weapon descriptions: not an object with a \"weapons\" array");
        return;
    }
    GameConst& run = GameConst::GetInstance();
    for (const nlohmann::json& element : table["weapons"]) {
        // A new record for each element, added only after all six members were read, so a
        // half-filled one does not reach the table. If the third of five elements lacks a member,
        // the first two stay and the last two are not read.
        WeaponMessage wm;
        try {
            wm.weaponName = memberText(element, "weaponName");
            wm.chinese_Des = memberText(element, "chinese_Des");
            wm.english_Des = memberText(element, "english_Des");
            wm.chinese_Des_Tra = memberText(element, "chinese_Des_Tra");
            wm.japanese_Des = memberText(element, "japanese_Des");
            wm.portuguese_Des = memberText(element, "portuguese_Des");
        } catch (const nlohmann::json::exception& e) {
            // A malformed element ends the table there; the ones before it stay.
            engine::Log::error(std::string("weapon descriptions: ") + e.what());
            return;
        }
        engine::Log::info(wm.weaponName);
        run.AddWeaponMessageDeci(wm);
    }
}

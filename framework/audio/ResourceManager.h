#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/windows/UIType.h"

namespace engine {
class Object;
struct AudioClip;
}  // namespace engine
struct SpriteHolder;

// The one place that knows the framework's resource paths.
class ResourceManager {
public:
    static ResourceManager& GetInstance();
    static inline std::unique_ptr<ResourceManager> urmIst;

    ResourceManager();

    const engine::Object* GetWindowPrefab(UIType type) const;
    const engine::Object* GetUIWindowPanelPrefab() const;
    const engine::Object* GetTips() const;
    const engine::Object* GetMapLevelToggle() const;

    // The avatar of that index; 0 and below, or an index without a sprite, give the placeholder.
    std::string GetHeadSprite(int headindex) const;
    // Every avatar, ordered by the number in its name (HeadSprite10 after HeadSprite9).
    std::vector<std::string> GetHeadSprites() const;
    // The medal of a rank, clamped to 1..3.
    std::string GetLeaderBoardRankIMg(int rank) const;
    // The promotion icon's glitter frames, by name.
    std::vector<const SpriteHolder*> GetBlingBlingSprites() const;

    // Every clip under "Music/".
    std::vector<const engine::AudioClip*> GetAllAudioClip() const;

    // Fills the run-time weapon description table from "WeaponDescription/WeaponDescription".
    void LoadWeaponMessageThings() const;

    std::string localUIPath;
};

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/UIType.h"

namespace engine {
class Object;
struct AudioClip;
}  // namespace engine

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

    // Every clip under "Music/".
    std::vector<const engine::AudioClip*> GetAllAudioClip() const;

    // Fills the run-time weapon description table from "WeaponDescription/WeaponDescription".
    void LoadWeaponMessageThings() const;

    std::string localUIPath;
};

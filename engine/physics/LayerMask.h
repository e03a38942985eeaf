#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layers are Object::layer() values 0..31; a mask has bit n set for layer n.
class LayerMask {
public:
    static constexpr int kAll = ~0;
    static constexpr int kNone = 0;

    // Named layers of the game (0 "Default", 8 "Rival", 9 "Player", 11 "Obstacle", 14 "Traffic").
    // Unknown names give -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int maskOf(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }
    static constexpr bool contains(int mask, int layer) { return (mask & maskOf(layer)) != 0; }
};

}  // namespace engine

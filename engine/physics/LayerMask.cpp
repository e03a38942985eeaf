#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

namespace engine {
namespace {
// The layers the ride names by number: rivals 8, the player's bike 9, gangsters and ramps 11,
// traffic cars 14.
constexpr std::array<std::pair<int, std::string_view>, 5> kLayers{{
    {0, "Default"},
    {8, "Rival"},
    {9, "Player"},
    {11, "Obstacle"},
    {14, "Traffic"},
}};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : kLayers)
        if (layerName == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& [index, layerName] : kLayers)
        if (index == layer) return std::string(layerName);
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) mask |= maskOf(NameToLayer(name));
    return mask;
}

}  // namespace engine

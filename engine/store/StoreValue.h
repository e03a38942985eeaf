/*
 * Gives a stored value its three possible types, with the kinds in the variant's order.
 */
#pragma once
#include <string>
#include <variant>

namespace engine {

enum class ValueKind { Int, Float, String };
using StoreValue = std::variant<int, float, std::string>;

}  // namespace engine

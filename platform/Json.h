#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace platform {

// JSON text to a value without throwing: malformed text is logged with `what` and reads as nothing.
std::optional<nlohmann::json> parseJson(std::string_view text, std::string_view what);

}  // namespace platform

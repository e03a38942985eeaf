/*
 * Catches the JSON library's own exceptions, logs their message after the caller's label and
 * returns nullopt; the JSON text null still gives a value.
 */
#include "platform/Json.h"

#include <string>

#include "engine/core/Log.h"

namespace platform {

std::optional<nlohmann::json> parseJson(std::string_view text, std::string_view what) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::error("malformed JSON in " + std::string(what) + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace platform

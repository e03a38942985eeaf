#pragma once
#include <optional>
#include <string>

namespace engine {

// A shader stands in by name only; scene code registers the ones that code looks up.
struct Shader {
    std::string name;

    static void add(const std::string& name);
    // The shader of that name, or nothing when none was registered.
    static std::optional<Shader> find(const std::string& name);
};

}  // namespace engine

#pragma once
#include <string>
#include <typeinfo>

// Readable names of listener signatures and argument types, for the bus's error texts.
namespace event_type_name {

std::string demangle(const std::type_info& type);

template <class T>
std::string of() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, const char*>) return "const char*";
    else return demangle(typeid(T));
}

// "Action", "Action<int>", "Action<string, int, bool>".
template <class... Args>
std::string signature() {
    if constexpr (sizeof...(Args) == 0) {
        return "Action";
    } else {
        std::string out = "Action<";
        bool first = true;
        ((out += (first ? "" : ", ") + of<Args>(), first = false), ...);
        return out + ">";
    }
}

}  // namespace event_type_name

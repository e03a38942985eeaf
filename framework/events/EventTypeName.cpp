/*
 * Turns a type's mangled name into readable text, falling back to the mangled one.
 */
#include "framework/events/EventTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace event_type_name {

std::string demangle(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace event_type_name

/*
 * Answers whether an item is owned from the store's text values, and reads the number out of a
 * shirt's name.
 */
#include "frontend/garage/ItemCatalogue.h"

#include <charconv>

#include "engine/core/App.h"

namespace items {

bool holdsTrue(const std::string& key) { return engine::App::current().store().getString(key, "") == "true"; }

bool isOwned(std::string_view item) { return holdsTrue(ownershipKey(item)); }

int shirtNumber(std::string_view shirt) {
    constexpr std::string_view prefix = "shirt";
    if (shirt.size() <= prefix.size() || shirt.substr(0, prefix.size()) != prefix) return 0;
    int number = 0;
    const char* first = shirt.data() + prefix.size();
    const char* last = shirt.data() + shirt.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole rest must be digits: "shirt10" gives 10, while "shirt3x" stops early and gives 0.
    return error == std::errc() && end == last ? number : 0;
}

}  // namespace items

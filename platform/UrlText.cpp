/*
 * Tests a URL prefix one ASCII letter at a time; `lowerPrefix` must already be lowercase, since
 * only `text` is folded.
 */
#include "platform/UrlText.h"

namespace platform {

bool startsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerPrefix[i]) return false;
    }
    return true;
}

}  // namespace platform

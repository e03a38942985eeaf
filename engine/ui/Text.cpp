#include "engine/ui/Text.h"

namespace engine {

float Text::preferredWidth() const {
    std::size_t characters = 0;
    for (const unsigned char c : text_)
        if ((c & 0xC0) != 0x80) ++characters;  // count UTF-8 lead bytes only
    return static_cast<float>(characters) * static_cast<float>(fontSize_) * 0.5f;
}

}  // namespace engine

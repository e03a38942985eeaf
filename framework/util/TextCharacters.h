#pragma once
#include <string>
#include <string_view>

// Names are measured and cut in characters (UTF-8 code points), never inside one.
namespace text_characters {

inline bool isLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

inline int count(std::string_view text) {
    int characters = 0;
    for (const char c : text)
        if (isLeadByte(c)) ++characters;
    return characters;
}

// The first `most` characters of `text`.
inline std::string first(std::string_view text, int most) {
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isLeadByte(text[i])) continue;
        if (characters == most) return std::string(text.substr(0, i));
        ++characters;
    }
    return std::string(text);
}

}  // namespace text_characters

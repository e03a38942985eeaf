// A picture file becomes a texture only when it is a PNG: signature, a sound header, its checksum.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "platform/PngTexture.h"

namespace {

// PNG stores numbers with the highest byte first: 72 becomes 00 00 00 48 in hex.
std::string bigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A PNG's first bytes with this header; `crcDelta` spoils the checksum.
std::string png(std::uint32_t width, std::uint32_t height, int depth = 8, int colour = 6, int interlace = 0,
                std::uint32_t crcDelta = 0) {
    // The checksum covers the chunk type and its data but not the length, so the text starts at
    // "IHDR". The length written later is 13: two 4-byte sizes and five single bytes.
    std::string chunk = "IHDR" + bigEndian(width) + bigEndian(height);
    chunk += {static_cast<char>(depth), static_cast<char>(colour), 0, 0, static_cast<char>(interlace)};
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size())));
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + chunk + bigEndian(crc + crcDelta) + bigEndian(0) + "IEND";
}

TEST(PngTexture, APngHeaderGivesATextureOfItsSizeAndAnythingElseNone) {
    const auto icon = platform::textureFromPng(png(72, 48), "icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name, "icon");
    EXPECT_EQ(icon->width, 72);
    EXPECT_EQ(icon->height, 48);
    // Depth 1 is allowed for grey (0) and depth 4 for palette (3), but true colour with alpha (6)
    // needs 8 or 16, so depth 4 with it is refused below.
    EXPECT_TRUE(platform::textureFromPng(png(1, 1, 1, 0, 1), "grey"));
    EXPECT_TRUE(platform::textureFromPng(png(1, 1, 4, 3), "palette"));

    const std::string good = png(72, 48);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Twenty bytes end right after the width: 8 of signature, 4 of length, 4 of type, 4 of width.
    // 0x80000000 is one past the largest size PNG allows. png() computes a matching checksum for
    // each bad header, so those cases fail on the field itself and only the spoilt one on its
    // checksum.
    const Case refused[] = {
        {"empty", ""},
        {"text", "<html>a page</html>"},
        {"signature only", good.substr(0, 8)},
        {"cut in the header", good.substr(0, 20)},
        {"another signature", "\x89PNX" + good.substr(4)},
        {"a spoilt checksum", png(72, 48, 8, 6, 0, 1)},
        {"no width", png(0, 48)},
        {"no height", png(72, 0)},
        {"past 31 bits", png(0x80000000u, 1)},
        {"a depth the colour type has not", png(72, 48, 4, 6)},
        {"an unknown colour type", png(72, 48, 8, 5)},
        {"an unknown interlace", png(72, 48, 8, 6, 2)},
    };
    for (const Case& c : refused) EXPECT_FALSE(platform::textureFromPng(c.bytes, "x")) << c.what;
}

}  // namespace

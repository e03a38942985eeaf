/*
 * Checks the first 33 bytes of a PNG and makes a texture from the given name and the width and
 * height found there. Pixel data is neither decoded nor checked, and a failed test returns nullopt
 * without logging.
 */
#include "platform/PngTexture.h"

#include <zlib.h>

#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
// Signature, chunk length, "IHDR", 13 bytes of header, checksum.
constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 13 + 4;
// The largest value a 32-bit int holds, so the casts to int at the end keep the size.
constexpr std::uint32_t kLargestSide = 0x7fffffffu;

// Takes four bytes, highest first: 00 00 05 36 gives 0x0536, or 1334. The unsigned cast keeps a
// byte such as 0x89 from being sign-extended over the higher bits.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool depthFitsColour(unsigned depth, unsigned colour) {
    switch (colour) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

}  // namespace

std::optional<engine::Texture> textureFromPng(std::string_view bytes, std::string name) {
    // The length test comes first because the fixed offsets below rely on it, up to the checksum
    // in bytes 29 to 32.
    if (bytes.size() < kHeaderEnd || bytes.substr(0, 8) != kSignature) return std::nullopt;
    if (bigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    // The checksum covers the chunk's type and data, 17 bytes, but not its length field.
    const std::string_view typeAndData = bytes.substr(12, 4 + 13);
    const auto crc = static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size())));
    if (crc != bigEndian(bytes, 12 + 4 + 13)) return std::nullopt;
    const std::uint32_t width = bigEndian(bytes, 16), height = bigEndian(bytes, 20);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    const auto depth = static_cast<unsigned char>(bytes[24]), colour = static_cast<unsigned char>(bytes[25]);
    const auto compression = static_cast<unsigned char>(bytes[26]), filter = static_cast<unsigned char>(bytes[27]),
               interlace = static_cast<unsigned char>(bytes[28]);
    if (!depthFitsColour(depth, colour) || compression != 0 || filter != 0 || interlace > 1) return std::nullopt;
    return engine::Texture{std::move(name), static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace platform

/*
 * Builds a one-colour PNG in memory and then writes it out in one go. The pixels are compressed
 * first, because a chunk states its length ahead of its data; the signature and the chunks then
 * follow in the order the format requires. Failures are logged here and come back as false or an
 * empty optional, so callers need not log them again.
 */
#include "framework/util/ScreenshotFile.h"

#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace {

// Most significant byte first, as PNG stores its integers: 2550 is 0x000009F6 and goes out as 00
// 00 09 F6.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void chunk(std::vector<std::uint8_t>& png, const char type[4], const std::vector<std::uint8_t>& data) {
    putBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is taken after
    // the length is in.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uLong crc = ::crc32(::crc32(0L, Z_NULL, 0), png.data() + start, static_cast<uInt>(png.size() - start));
    putBigEndian(png, static_cast<std::uint32_t>(crc));
}

// The image rows deflated into one zlib stream, fed a row at a time so only the compressed image
// is held whole.
std::optional<std::vector<std::uint8_t>> deflateRows(int width, int height, std::size_t channels,
                                                    const std::array<std::uint8_t, 4>& rgba) {
    // All rows are alike, so one is built and fed `height` times. At 2550 pixels and 4 channels it
    // holds 1 + 10200 = 10201 bytes.
    std::vector<std::uint8_t> row;
    row.reserve(1 + static_cast<std::size_t>(width) * channels);
    row.push_back(0);  // no filter
    for (int x = 0; x < width; ++x) row.insert(row.end(), rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(channels));

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 1 << 16> buffer{};
    bool ok = true;
    for (int y = 0; y < height && ok; ++y) {
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // Z_FINISH goes with the last row alone, since the stream accepts no new input after it.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            status = deflate(&stream, flush);
            // avail_out is the part of the buffer that deflate left unused, so only the bytes
            // before it are kept. A full buffer means more output may be waiting, hence the loop.
            out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0 && status == Z_OK);
        // Without flushing, "no progress possible" only means the row went in whole.
        ok = flush == Z_FINISH ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR;
    }
    // Reached after a failed row too, so zlib's own memory is freed either way.
    deflateEnd(&stream);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::filesystem::path> underDataFolder(const std::filesystem::path& relative) {
    const std::filesystem::path& root = engine::App::current().dataFolder();
    bool escapes = relative.empty() || relative.is_absolute() || relative.has_root_name();
    // Compared part by part: "a..b.png" is accepted, while "a/../b" is refused even though it
    // would stay inside.
    for (const auto& part : relative)
        if (part == "..") escapes = true;
    if (root.empty() || escapes) {
        engine::Log::error("screenshot: \"" + relative.string() + "\" is not a place under the data folder");
        return std::nullopt;
    }
    return root / relative;
}

bool writeScreenPng(const std::filesystem::path& file, int width, int height, bool withAlpha,
                    std::array<std::uint8_t, 4> rgba) {
    if (width <= 0 || height <= 0) {
        engine::Log::error("screenshot: an image of " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    const auto pixels = deflateRows(width, height, withAlpha ? 4 : 3, rgba);
    if (!pixels) {
        engine::Log::error("screenshot: cannot compress " + file.string());
        return false;
    }
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), the standard compression and filter methods,
    // and no interlacing.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(withAlpha ? 6 : 2), 0, 0, 0});
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", *pixels);
    chunk(png, "IEND", {});

    std::error_code ec;
    // The error code is left unread: without the folder the stream does not open, and the test
    // after the write reports that.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        engine::Log::error("screenshot: cannot write " + file.string());
        return false;
    }
    return true;
}

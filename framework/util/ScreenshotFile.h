#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

// Image files of the developer screenshot tools. They only ever go under the data folder.

// `relative` under the running App's data folder; nothing (logged) when there is no data folder or
// the path would lead out of it (absolute, or through "..").
std::optional<std::filesystem::path> underDataFolder(const std::filesystem::path& relative);

// Writes a PNG of `width` × `height` pixels of one colour (RGB, or RGBA with `withAlpha`); the
// headless screen has nothing drawn on it. False (logged) when the file cannot be written.
bool writeScreenPng(const std::filesystem::path& file, int width, int height, bool withAlpha,
                    std::array<std::uint8_t, 4> rgba = {0, 0, 0, 255});

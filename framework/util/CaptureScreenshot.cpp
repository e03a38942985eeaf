/*
 * Saves the screen as numbered PNG files on a key press or a direct call. Start prepares the
 * folder and the base name; Capture then looks for an unused number and writes the file.
 */
#include "framework/util/CaptureScreenshot.h"

#include <filesystem>

#include "engine/core/Input.h"
#include "engine/ui/Screen.h"
#include "framework/util/ScreenshotFile.h"

void CaptureScreenshot::onStart() {
    if (path.empty()) path = "Assets/Screenshots";
    if (auto folder = underDataFolder(path)) {
        std::error_code ec;
        std::filesystem::create_directories(*folder, ec);
    }
    // Capture adds the number and ".png" itself, so "Shot.v1.png" is cut at its last dot to
    // "Shot.v1".
    if (const auto dot = fileName.rfind('.'); dot != std::string::npos) fileName = fileName.substr(0, dot);
}

void CaptureScreenshot::onFrame() {
    if (engine::Input::getKeyDown(engine::Key::K)) Capture();
}

std::string CaptureScreenshot::Capture() {
    std::optional<std::filesystem::path> file;
    do {
        // The counter keeps its place between shots. With files 0 and 1 present, the first shot
        // becomes number 2 and the next search starts at 3.
        file = underDataFolder(path + "/" + fileName + "-" + std::to_string(fileNo) + ".png");
        if (!file) return "";
        ++fileNo;
    } while (std::filesystem::exists(*file));
    const int scale = static_cast<int>(quality);
    const int width = static_cast<int>(engine::Screen::width()) * scale;
    const int height = static_cast<int>(engine::Screen::height()) * scale;
    return writeScreenPng(*file, width, height, false) ? file->string() : "";
}

/*
 * Turns a request flag into one image file. A key press or an outside call sets the flag, and the
 * late step of the frame acts on it. The camera is rendered once into a target of its own, while
 * the file is filled from the camera's background colour alone.
 */
#include "framework/util/HiResScreenShots.h"

#include <algorithm>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "framework/util/ScreenshotFile.h"

void HiResScreenShots::onFrame() {
    if (engine::Input::getKeyDown(engine::Key::K)) takeHiResShot = true;
}

void HiResScreenShots::onLateFrame() {
    if (!takeHiResShot) return;
    // Cleared before anything that can fail, so a failed shot is not tried again on the next
    // frame.
    takeHiResShot = false;
    engine::Camera* camera = engine::Camera::main();
    const auto file = underDataFolder("screenshot.png");
    if (!camera || !file) return;
    auto target = std::make_shared<engine::RenderTexture>("HiResShot", resWidth, resHeight, 24);
    const auto previous = camera->targetTexture;
    camera->targetTexture = target;
    camera->render();
    camera->targetTexture = previous;
    const engine::Color& sky = camera->backgroundColor;
    // Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps the result within 0 to
    // 255.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    if (writeScreenPng(*file, resWidth, resHeight, true, {byte(sky.r), byte(sky.g), byte(sky.b), 255}))
        engine::Log::info("Took screenshot to: " + file->string());
}

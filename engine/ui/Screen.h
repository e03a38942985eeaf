#pragma once

namespace engine {

// The device screen in pixels. Headless runs use a landscape phone's size; tests may change it.
class Screen {
public:
    static constexpr float kDefaultWidth = 1334.f;
    static constexpr float kDefaultHeight = 750.f;

    static float width();
    static float height();
    static void setSize(float width, float height);
};

}  // namespace engine

#pragma once
#include <string>
#include <vector>

#include "platform/Service.h"

namespace platform {

enum class Reachability { None, Carrier, Wifi };
enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

const char* toString(Reachability reachability);
const char* toString(Orientation orientation);

// What the device tells about itself, and the few things the game asks of it.
class SystemInfo : public Service {
public:
    // The device's language by name ("English", "ChineseSimplified", "Japanese" ...).
    virtual std::string systemLanguage() const = 0;
    virtual Reachability reachability() const = 0;
    bool online() const { return reachability() != Reachability::None; }

    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual bool fullScreen() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void setResolution(int width, int height, bool fullScreen) = 0;
    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;

    // The screen never dims while this is on.
    virtual bool keepAwake() const = 0;
    virtual void setKeepAwake(bool on) = 0;

    // The graphics device's own description of its interface and version ("OpenGL ES 3.0 ...").
    virtual std::string graphicsDeviceVersion() const = 0;

    // Ends the application at the end of this frame.
    virtual void quit() = 0;
};

// A landscape phone of 1334 x 750 on wifi, set to English, drawing through OpenGL ES 3.0; tests
// and the runner change any of it.
class HeadlessSystemInfo : public SystemInfo {
public:
    std::string systemLanguage() const override { return language_; }
    Reachability reachability() const override { return reachability_; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    bool fullScreen() const override { return fullScreen_; }
    void setFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
    void setResolution(int width, int height, bool fullScreen) override;
    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation orientation) override;
    bool keepAwake() const override { return keepAwake_; }
    void setKeepAwake(bool on) override { keepAwake_ = on; }
    std::string graphicsDeviceVersion() const override { return graphicsDevice_; }
    void quit() override;
    // "screen: kept awake" while it is.
    void describe(std::ostream& out) const override;

    // Steering.
    void setSystemLanguage(std::string name) { language_ = std::move(name); }
    void setReachability(Reachability reachability) { reachability_ = reachability; }
    void setGraphicsDeviceVersion(std::string text) { graphicsDevice_ = std::move(text); }
    // The device turned by the player: the screen follows without the game asking.
    void rotateDevice(Orientation orientation) { orientation_ = orientation; }

    // Recorded.
    const std::vector<Orientation>& orientationRequests() const { return orientationRequests_; }
    int resolutionRequests() const { return resolutionRequests_; }
    bool quitRequested() const { return quitRequested_; }

private:
    std::string language_ = "English";
    Reachability reachability_ = Reachability::Wifi;
    int width_ = 1334;
    int height_ = 750;
    bool fullScreen_ = false;
    Orientation orientation_ = Orientation::LandscapeLeft;
    bool keepAwake_ = false;
    std::string graphicsDevice_ = "OpenGL ES 3.0 (headless)";
    std::vector<Orientation> orientationRequests_;
    int resolutionRequests_ = 0;
    bool quitRequested_ = false;
};

}  // namespace platform

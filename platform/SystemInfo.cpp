/*
 * Keeps the headless device's state in plain fields and records the requests made of it, so tests
 * can read both. quit() also acts on the running App.
 */
#include "platform/SystemInfo.h"

#include "engine/core/App.h"

namespace platform {

const char* toString(Reachability reachability) {
    switch (reachability) {
        case Reachability::None: return "none";
        case Reachability::Carrier: return "carrier";
        case Reachability::Wifi: return "wifi";
    }
    return "?";
}

const char* toString(Orientation orientation) {
    switch (orientation) {
        case Orientation::Portrait: return "portrait";
        case Orientation::PortraitUpsideDown: return "portrait upside down";
        case Orientation::LandscapeLeft: return "landscape left";
        case Orientation::LandscapeRight: return "landscape right";
    }
    return "?";
}

void HeadlessSystemInfo::setResolution(int width, int height, bool fullScreen) {
    ++resolutionRequests_;
    // A size with a side of zero or less is dropped, yet the request is counted and the
    // full-screen flag applied: (0, 750, true) on the starting state leaves 1334 x 750 and turns
    // full screen on.
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
    fullScreen_ = fullScreen;
}

void HeadlessSystemInfo::setOrientation(Orientation orientation) {
    // rotateDevice() skips this list, so it holds just what was asked through this method.
    orientationRequests_.push_back(orientation);
    orientation_ = orientation;
}

void HeadlessSystemInfo::describe(std::ostream& out) const {
    if (keepAwake_) out << "screen: kept awake\n";
}

void HeadlessSystemInfo::quit() {
    quitRequested_ = true;
    engine::App::current().quit();
}

}  // namespace platform

/*
 * Keeps one list for all Recorders, so the lines of different objects, such as "A.create" and
 * "B.enable", stand in the order the hooks really ran. Frames and physics steps are counted
 * instead of written, which keeps the list short enough to compare whole. The list lasts as long
 * as the program, so a test clears it before the part it checks.
 */
#pragma once
// A component that writes each hook it hears into a shared journal, for order tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace enginetest {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public engine::Component {
public:
    std::function<void(Recorder&)> whenCreated;
    std::function<void(Recorder&)> whenFrame;
    int frames = 0;
    int physicsSteps = 0;

protected:
    void note(const char* hook) { journal().push_back(object().name() + "." + hook); }
    void onCreate() override {
        note("create");
        // The line is written before the callback runs, so whatever the callback adds to the
        // journal comes after "create".
        if (whenCreated) whenCreated(*this);
    }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override {
        // Counted first, so a callback sees 1 on the first frame.
        ++frames;
        if (whenFrame) whenFrame(*this);
    }
    void onPhysicsStep() override { ++physicsSteps; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

}  // namespace enginetest

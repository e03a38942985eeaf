#pragma once
#include <string>

#include "framework/windows/UIBaseWindow.h"

namespace scenes {

// A window of the lobby before its own screen is built: its title and a close button. It shows
// (and logs) the stack's last notification, so a script can follow the stack.
class TitledWindow : public UIBaseWindow {
public:
    // Names of the children, unique per window type so taps find the right one.
    std::string typeName;

    void OnWindowEnable() override { note("OnWindowEnable"); }
    void OnWindwoDisable() override { note("OnWindwoDisable"); }
    void OnWindowEnter() override { note("OnWindowEnter"); }
    void OnWindowExit() override { note("OnWindowExit"); }

    static std::string closeName(const std::string& typeName) { return typeName + "Close"; }
    static std::string stateName(const std::string& typeName) { return typeName + "State"; }

private:
    void onCreate() override;
    void note(const char* notification);
    void close();
};

}  // namespace scenes

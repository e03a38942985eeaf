#pragma once

namespace engine {
class Object;
}

namespace scenes {

// The lobby's window templates ("UIInterface/" + each window type), the common window panel and
// the toast ("UIInterface/Common/UIWindowPanel", "UIInterface/Common/Tips").
void registerWindowTemplates();

// Adds the window stack to the lobby scene being built, over its three canvases ("UIRootBack",
// "UIRootFront", "UIRootHelp"): their window stacks, the stack controller and the utility canvas
// for toasts and delays.
void addLobbyWindowStack(engine::Object& back, engine::Object& front, engine::Object& help);

}  // namespace scenes

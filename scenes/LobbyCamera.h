#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The lobby camera "Main Camera" on the showcase's collider ("LobbyCamera", with the camera's
// glide and drag orbit), the orbit centre and the nine viewpoints round the stand.
std::unique_ptr<engine::Object> lobbyCamera();

}  // namespace scenes

/*
 * Eases a camera toward a stand while turning it to that stand's look target, a little each frame.
 * cameraSwitchFtn only swaps the two references; onFrame does the moving and goes on following
 * while move is true.
 */
#include "frontend/garage/cameraMove.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

engine::Ref<cameraMove> cameraMove::instance;

namespace {
const engine::StaticReset resetCameraMove{[] { cameraMove::instance.reset(); }};

template <class T>
T entry(const std::vector<T>& list, int index) {
    // A bad index gives an empty reference, which onFrame skips.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : T{};
}
}  // namespace

void cameraMove::onCreate() {
    instance = this;
    Target = entry(carsTar, 0);
    camera1 = entry(cameras, 0);
    move = true;
}

void cameraMove::onDestroy() { engine::clearIfSelf(instance, this); }

void cameraMove::cameraSwitchFtn(int carNum) {
    // The index must fit both lists, so target and stand change together: with three targets and
    // two stands, index 2 is ignored.
    if (carNum < 0 || carNum >= static_cast<int>(carsTar.size()) || carNum >= static_cast<int>(cameras.size())) return;
    Target = carsTar[static_cast<std::size_t>(carNum)];
    camera1 = cameras[static_cast<std::size_t>(carNum)];
    move = true;
}

void cameraMove::onFrame() {
    if (!move) return;
    engine::Transform& self = transform();
    if (Target) {
        const glm::vec3 toTarget = Target->transform().position() - self.position();
        const float distance = glm::length(toTarget);
        // Avoids dividing by zero when the camera sits on its target.
        _direction = distance > 1e-5f ? toTarget / distance : glm::vec3(0.f);
        _lookRotation = engine::math::lookRotation(_direction);
        // At speed 1, a 0.02 second frame turns 2% of the remaining way; the clamp stops a long
        // frame from overshooting.
        self.setRotation(glm::slerp(self.rotation(), _lookRotation,
                                    engine::math::clamp01(engine::Time::deltaTime() * RotationSpeed)));
    }
    if (camera1)
        self.setPosition(engine::math::smoothDamp(self.position(), camera1->transform().position(), velocity, kSmoothTime));
}

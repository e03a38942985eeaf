/*
 * Spawns a growing, fading copy of a template image, then schedules itself again. Each copy is
 * destroyed after the same time its tweens take. With the default values copies live 1.5 s and
 * start about 1 s apart, so two overlap for about half a second.
 */
#include "framework/widgets/DoScaleAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/widgets/DestroyObj.h"

void DoScaleAnimation::onCreate() {
    method("CreateAnimation", &DoScaleAnimation::CreateAnimation);
    // An image set beforehand wins; otherwise the first child's is used, if it has one.
    if (!createImg && !object().children().empty()) createImg = object().children().front()->getComponent<engine::Image>();
    invoke("CreateAnimation", invokeTime);
}

void DoScaleAnimation::CreateAnimation() {
    // Without an image the chain ends here, because the next call is only scheduled at the end.
    if (!createImg) return;
    engine::Object& source = createImg->object();
    engine::Object& ring = engine::instantiate(source, source.transform().parent());
    ring.setActive(true);
    ring.transform().setLocalPosition(glm::vec3(0.f));
    ring.transform().setLocalScale(glm::vec3(1.f));
    // glm takes w first, so this is the identity rotation.
    ring.transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    if (auto* image = ring.getComponent<engine::Image>()) {
        image->setColor({1.f, 1.f, 1.f, alphaNum});
        engine::Tween::fade(*image, 0.f, time).setEase(engine::Ease::Linear);
    }
    engine::Tween::scale(ring.transform(), glm::vec3(targetScale), time).setEase(targetEase);
    auto* destroyer = ring.getComponent<DestroyObj>();
    if (!destroyer) destroyer = &ring.addComponent<DestroyObj>();
    destroyer->DestroySelfObj(time);
    invoke("CreateAnimation", invokeTime);
}

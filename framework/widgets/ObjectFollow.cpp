/*
 * Looks the tagged object up once at start, then copies its position plus the offset every frame
 * while it exists.
 */
#include "framework/widgets/ObjectFollow.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

void ObjectFollow::onStart() {
    Go = engine::findWithTag(m_sTagToFollow);
    if (!Go) engine::Log::error("GO with tag: " + m_sTagToFollow);
}

void ObjectFollow::onFrame() {
    if (Go) transform().setPosition(Go->transform().position() + m_vOffset);
}

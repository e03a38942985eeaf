// What contacts and ray hits tell about the collider they met.
#include "engine/physics/Contact.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// These accessors dereference collider without a check, so it must be set before use.
Object& Contact::object() const { return collider->object(); }
// The body comes first, so a hit on a child collider yields the transform of the body that carries
// it; without a body it is the collider's own.
Transform& Contact::transform() const { return rigidbody ? rigidbody->transform() : collider->transform(); }
const std::string& Contact::tag() const { return collider->object().tag(); }
int Contact::layer() const { return collider->object().layer(); }
bool Contact::compareTag(const std::string& t) const { return collider->object().compareTag(t); }

Object& RaycastHit::object() const { return collider->object(); }
Transform& RaycastHit::transform() const { return rigidbody ? rigidbody->transform() : collider->transform(); }

}  // namespace engine

/*
 * Builds box objects for physics tests and records the contact and trigger calls they receive. One
 * builder returns an object that is not yet in the scene, so a test can add components first; the
 * other two use it and hand the result to the scene. The listener turns each call into a line of
 * text and keeps details of the latest touch, which tests read back once the simulation has
 * advanced.
 */
#pragma once
// Small builders and a listening component for the physics tests.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicskit {

// Writes each contact and trigger call as "kind other-object-name".
class Listener : public engine::Component {
public:
    std::vector<std::string> calls;
    std::vector<std::string>* journal = nullptr;  // also written here, when set (outlives the object)
    glm::vec3 lastPoint{0.f};
    glm::vec3 lastNormal{0.f};
    std::string lastTag;
    // Stays at -1 until a first contact is heard.
    int lastLayer = -1;

    // The kind must be followed by a space, so it matches as a whole word: "contactEnter" counts
    // "contactEnter Wall", while "contact" counts nothing.
    int count(std::string_view kind) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            return c.compare(0, kind.size(), kind) == 0 && c.size() > kind.size() && c[kind.size()] == ' ';
        }));
    }
    // The calls without their stays, in order.
    std::vector<std::string> changes() const {
        // The word is looked for in the whole entry, name included, so objects in a test need
        // names without "Stay".
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.find("Stay") == std::string::npos) out.push_back(c);
        return out;
    }

protected:
    void note(const char* kind, const engine::Collider& other) {
        calls.push_back(std::string(kind) + " " + other.object().name());
        // The listener's own name comes first here, as in "A: triggerStay Zone", so that several
        // listeners can share one journal.
        if (journal) journal->push_back(object().name() + ": " + calls.back());
    }
    void onTriggerEnter(engine::Collider& other) override { note("triggerEnter", other); }
    void onTriggerStay(engine::Collider& other) override { note("triggerStay", other); }
    void onTriggerExit(engine::Collider& other) override { note("triggerExit", other); }
    void remember(const engine::Contact& c) {
        // Copied during the call so that tests can read the values after the contact has ended.
        lastPoint = c.point;
        lastNormal = c.normal;
        lastTag = c.tag();
        lastLayer = c.layer();
    }
    void onContact(const engine::Contact& c) override {
        note("contactEnter", *c.collider);
        remember(c);
    }
    void onContactStay(const engine::Contact& c) override {
        note("contactStay", *c.collider);
        remember(c);
    }
    // An exit leaves the remembered values alone, so they still describe the last enter or stay.
    void onContactExit(const engine::Contact& c) override { note("contactExit", *c.collider); }
};

inline std::unique_ptr<engine::Object> makeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                               bool trigger = false) {
    // The caller owns the result until it is passed to spawn.
    auto o = engine::Object::create(name);
    o->transform().setLocalPosition(position);
    auto& box = o->addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setTrigger(trigger);
    return o;
}

inline engine::Object& spawnBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                bool trigger = false) {
    return engine::spawn(makeBox(name, position, size, trigger));
}

// A dynamic box body of the given mass.
inline engine::Rigidbody& spawnBody(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                    float mass = 1.f) {
    auto o = makeBox(name, position, size);
    auto& body = o->addComponent<engine::Rigidbody>();
    body.setMass(mass);
    // Ownership moves to the scene, and the reference taken before stays valid as long as the
    // object lives there.
    engine::spawn(std::move(o));
    return body;
}

}  // namespace physicskit

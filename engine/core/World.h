#pragma once
// The App's internals: the live objects, the frame phases, delayed calls, routines, clocks,
// scene switching and input state. Game code uses the public headers, not this one.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace engine {

class App;

class ComponentAccess {
public:
    static void create(Component& c);
    // onEnable and onDisable come in pairs, however hooks change the tree they are called from.
    static void enable(Component& c) {
        if (c.enableHeard_) return;
        c.enableHeard_ = true;
        c.onEnable();
    }
    static void start(Component& c) {
        c.started_ = true;
        c.onStart();
    }
    static void frame(Component& c) { c.onFrame(); }
    static void physicsStep(Component& c) { c.onPhysicsStep(); }
    static void lateFrame(Component& c) { c.onLateFrame(); }
    static void disable(Component& c) {
        if (!c.enableHeard_) return;
        c.enableHeard_ = false;
        c.onDisable();
    }
    static void destroy(Component& c) { c.onDestroy(); }
    static void pause(Component& c, bool p) { c.onPause(p); }
    static void quit(Component& c) { c.onQuit(); }
    static void triggerEnter(Component& c, Collider& o) { c.onTriggerEnter(o); }
    static void triggerStay(Component& c, Collider& o) { c.onTriggerStay(o); }
    static void triggerExit(Component& c, Collider& o) { c.onTriggerExit(o); }
    static void contact(Component& c, const Contact& k) { c.onContact(k); }
    static void contactStay(Component& c, const Contact& k) { c.onContactStay(k); }
    static void contactExit(Component& c, const Contact& k) { c.onContactExit(k); }
    static bool created(const Component& c) { return c.created_; }
    static bool started(const Component& c) { return c.started_; }
    static bool& startQueued(Component& c) { return c.startQueued_; }
    static void setObject(Component& c, Object* o) { c.object_ = o; }
    static void setEnabledFlag(Component& c, bool e) { c.enabled_ = e; }
    static bool runsFrames(const Component& c) {
        return c.started_ && c.enabled_ && c.object_->activeInHierarchy();
    }
    static std::uint8_t idleHooks(const Component& c) { return c.idleHooks_; }
    static constexpr std::uint8_t kFrameHook = Component::kFrameHook;
    static constexpr std::uint8_t kPhysicsHook = Component::kPhysicsHook;
    static constexpr std::uint8_t kLateFrameHook = Component::kLateFrameHook;
};

// Every engine component (colliders, sources, widgets ...) can route contacts through this.
void dispatchTriggerEnter(Object& object, Collider& other);
void dispatchTriggerStay(Object& object, Collider& other);
void dispatchTriggerExit(Object& object, Collider& other);
void dispatchContact(Object& object, const Contact& contact);
void dispatchContactStay(Object& object, const Contact& contact);
void dispatchContactExit(Object& object, const Contact& contact);

struct DelayedCall {
    Ref<Component> target;
    std::string method;
    double due = 0.0;
    float period = 0.f;
    bool repeating = false;
    std::int64_t frameQueued = 0;
    std::uint64_t sequence = 0;
    bool cancelled = false;
};

struct RunningRoutine {
    Routine::Handle handle;
    Ref<Component> owner;
    std::string name;
    std::int64_t frameSuspended = 0;
    bool stopped = false;
    bool running = false;
    std::shared_ptr<bool> done;
};

struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    float fixedDeltaTime = 0.02f;
    double physicsAccumulator = 0.0;
    std::int64_t frameCount = 0;
    std::int64_t physicsSteps = 0;
    int targetFrameRate = 60;
    bool inPhysicsStep = false;
};

struct InputState {
    std::set<Key> held, down, up;
    std::set<std::string, std::less<>> buttonsHeld, buttonsDown, buttonsUp;
    std::map<std::string, float, std::less<>> axes;
    glm::vec3 acceleration{0.f, 0.f, -1.f};
    std::vector<Touch> touches;
    // Fed since the last frame began.
    std::vector<std::pair<Key, bool>> pendingKeys;          // key, held
    std::vector<std::pair<std::string, bool>> pendingButtons;
    std::vector<Touch> pendingTouches;
    std::vector<std::pair<Key, bool>> pendingReleases;       // applied a frame later
    std::vector<std::pair<std::string, bool>> pendingButtonReleases;
    // The mouse as fed (the first touch joins it when read).
    std::set<int> mouseHeld, mouseDown, mouseUp;
    std::vector<std::pair<int, bool>> pendingMouse, pendingMouseReleases;
    glm::vec2 mousePosition{0.f};
    std::optional<glm::vec2> pendingMousePosition;
    glm::vec2 pointerBefore{0.f};  // the pointer's place at the end of the last frame's input
    bool desktop = false;
};

class World {
public:
    explicit World(App& app);
    ~World();

    // The frame up to deferred destroys; endOfFrame() then switches scenes.
    void frame(float realSeconds);
    void endOfFrame();
    void teardown();
    void forEachComponent(const std::function<void(Component&)>& f);

    // Objects.
    Object& spawn(std::unique_ptr<Object> detached, Transform* parent);
    void goLive(Object& root);
    void setActive(Object& object, bool active);
    void setComponentEnabled(Component& component, bool enabled);
    void componentAdded(Object& object, Component& component);
    void reparent(Object& object, Object* newParent, bool keepWorldPose);
    void markPersistent(Object& root);
    void markDestroy(Object& object);
    void markDestroy(Component& component);
    void scheduleDestroy(Object& object, float delay);
    const std::vector<Object*>& liveObjects() const { return objects_; }
    std::vector<Object*> liveObjectsSnapshot() const;

    // Delayed calls.
    void invoke(Component& target, std::string_view method, float delay, float period, bool repeating);
    void cancelInvoke(const Component& target, std::string_view method, bool all);
    bool isInvoking(const Component& target, std::string_view method, bool any) const;

    // Routines.
    void startRoutine(Component& owner, Routine routine, std::string name);
    void startChildRoutine(Routine::Handle handle, RoutineWait& parentWait);
    void stopRoutines(const Component& owner, std::string_view name, bool all);
    bool isRunningRoutine(const Component& owner, std::string_view name) const;
    void stopRoutinesOf(Object& object);

    // Scenes.
    void requestLoad(std::string_view name);
    std::shared_ptr<AsyncLoad> requestLoadAsync(std::string_view name);
    void switchNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }

    Clock clock;
    InputState input;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> templates;
    Component* currentRoutineOwner = nullptr;

private:
    void applyInput();
    void runStarts();
    void runPhysicsStep();
    void runDelayedCalls();
    void runRoutines(bool physicsPhase);
    bool resumeIfReady(RunningRoutine& r, bool physicsPhase);
    void resume(RunningRoutine& r);
    void runDestroys();
    void runSceneSwitch();
    void finishSuperseded();
    void switchTo(const std::string& name);
    bool destroySceneObjects();  // false when there was nothing left to destroy
    void destroyNow(Object& object);
    void destroyComponentNow(Component& component);
    void disableTree(Object& object);
    void enableTree(Object& object);
    // The hooks of one object's components as it turns active or inactive. Hooks may add
    // components to the list these walk.
    void activateComponents(Object& object);
    void deactivateComponents(Object& object);
    void compact();
    void queueStart(Component& c);
    // Every live component, and the per-frame hook lists of those that may override each hook.
    void registerComponent(Component& c);
    void forgetComponents(const std::unordered_set<const void*>& dead);
    void forgetComponent(const Component& c);
    template <void (*Call)(Component&)>
    void runHook(std::vector<Component*>& list, std::uint8_t hook);

    App& app_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Object*> objects_;             // live, in creation order
    std::vector<Component*> components_;       // live, in creation order
    std::vector<Component*> frameHooks_;       // the same order, less those known not to override
    std::vector<Component*> physicsHooks_;
    std::vector<Component*> lateFrameHooks_;
    // Per component type, the hooks found not overridden, so new copies skip those lists.
    std::unordered_map<std::type_index, std::uint8_t> idleHooksByType_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::pair<double, Ref<Object>>> timedDestroys_;
    std::vector<DelayedCall> calls_;            // heap by (due, sequence)
    std::vector<DelayedCall> incomingCalls_;
    std::uint64_t callSequence_ = 0;
    DelayedCall* runningCall_ = nullptr;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    RunningRoutine* currentRoutine_ = nullptr;  // the one resumed right now
    bool needsCompact_ = false;
    std::string activeScene_;
    std::string pendingScene_;
    bool pendingLoad_ = false;
    std::shared_ptr<AsyncLoad> pendingAsync_;
    std::vector<std::shared_ptr<AsyncLoad>> superseded_;
    bool building_ = false;
    std::vector<Object*> builtRoots_;
};

World& world();

}  // namespace engine

#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A component kept once per run: found in the scene, or made on an object of its own that
// survives scene loads. Once one has been destroyed (the application is quitting) none is made again.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard lock(_lock);
        if (applicationIsQuitting) {
            engine::Log::warning("[Singleton] Instance '" + typeName() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (_instance) return _instance.get();
        const auto found = engine::findObjectsOfType<T>();
        if (found.size() > 1) {
            engine::Log::error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
                "the scene might fix it.");
        }
        if (found.empty()) {
            // Appended, not chained with +: that form trips an optimiser's false alarm.
            std::string holderName = "~";
            holderName += typeName();
            engine::Object& holder = engine::spawn(engine::Object::create(holderName));
            _instance = &holder.addComponent<T>();
            engine::dontDestroyOnLoad(holder);
            engine::Log::info("[Singleton] An instance of " + typeName() + " is needed in the scene, so '" +
                              holder.name() + "' was created with DontDestroyOnLoad.");
        } else {
            _instance = found.front();
            engine::Log::info("[Singleton] Using instance already created: " + found.front()->object().name());
        }
        return _instance.get();
    }

    static inline bool applicationIsQuitting = false;

protected:
    void onDestroy() override { applicationIsQuitting = true; }

private:
    static std::string typeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        std::string full = status == 0 && name ? name.get() : typeid(T).name();
        // The class's own name, without its namespaces.
        const auto colons = full.rfind("::");
        return colons == std::string::npos ? full : full.substr(colons + 2);
    }

    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
};

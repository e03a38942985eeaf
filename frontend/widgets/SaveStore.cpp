/*
 * Catches standard exceptions from the save and logs them, so callers need no error handling of
 * their own.
 */
#include "frontend/widgets/SaveStore.h"

#include <exception>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"

void SaveStore() {
    try {
        engine::App::current().store().save();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("store not saved: ") + e.what());
    }
}

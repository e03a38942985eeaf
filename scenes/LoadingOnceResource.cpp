/*
 * Registers the builder of the persistent root, which copies the shared settings into its
 * LoadingOnces component when it runs.
 */
#include "scenes/LoadingOnceResource.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "framework/startup/LoadingOnces.h"

namespace scenes {

// One instance, made on the first call and returned by reference. Change a flag before the root is
// built: the builder copies the values, so later changes don't reach it.
LoadingOnceSettings& loadingOnceSettings() {
    static LoadingOnceSettings settings;
    return settings;
}

void registerLoadingOnceResource() {
    engine::Resources::registerTemplate(kLoadingOnceResource, [] {
        auto root = engine::Object::create("LoadingOnce");
        auto& once = root->addComponent<LoadingOnces>();
        const LoadingOnceSettings& settings = loadingOnceSettings();
        once.DontLogGooglePlay = settings.DontLogGooglePlay;
        once.isLogEnabled = settings.isLogEnabled;
        once.isFirstAppShowHighRecommented = settings.isFirstAppShowHighRecommented;
        once.languageManager = "Localization";
        return root;
    });
}

}  // namespace scenes

#include "scenes/LoadingOnceResource.h"

#include "engine/Object.h"
#include "engine/Resources.h"
#include "framework/LoadingOnces.h"

namespace scenes {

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

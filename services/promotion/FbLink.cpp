#include "services/promotion/FbLink.h"

#include "platform/Platform.h"

void FbLink::onStart() {
    // The launcher checks the id first: a malformed one neither launches nor opens a page.
    platform::AppLauncher& launcher = platform::launcher();
    if (!launcher.launch(package_name)) launcher.openStorePage(package_name);
}

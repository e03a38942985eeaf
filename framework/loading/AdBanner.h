#pragma once

namespace engine {
class Component;
}

// The top ad banner as the framework's screens ask for it. The scene's ad facade puts itself here
// when it is made; without one, or once it is gone, there is no banner and nothing to show or hide.
class AdBanner {
public:
    virtual ~AdBanner() = default;
    virtual bool IsBannerLoaded() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    // The banner of the live facade, or null.
    static AdBanner* current();

protected:
    // `owner` is the component that is `banner`; the seam holds it by Ref.
    static void install(engine::Component& owner, AdBanner& banner);
};

#pragma once

namespace engine {
class Component;
}

// The more-games web page as the framework's screens open it. The live web-view controller puts
// itself here when it is made; without one a request to show the page does nothing.
class MoreGamesPage {
public:
    virtual ~MoreGamesPage() = default;
    virtual void Show() = 0;

    // Shows the page of the live controller, if there is one.
    static void ShowPage();
    static MoreGamesPage* current();

protected:
    // `owner` is the component that is `page`; the seam holds it by Ref.
    static void install(engine::Component& owner, MoreGamesPage& page);
};

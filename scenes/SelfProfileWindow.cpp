/*
 * Provides the templates for the profile window and for the avatar cells and bike rows shown in
 * it. The window is a main page plus two overlays, the avatar picker and the bike list, which
 * start hidden. While the window is built, each overlay loads its item template by path, so those
 * two templates are registered ahead of the window. Child objects are mostly named by constants of
 * the components that use them, which ties the layout here to the lookups there.
 */
#include "scenes/SelfProfileWindow.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "framework/util/GameUtility.h"
#include "framework/windows/UIType.h"
#include "frontend/profile/ChangeHeadPlane.h"
#include "frontend/profile/ChangeWeaponPlane.h"
#include "frontend/profile/HeadIconItem.h"
#include "frontend/profile/SelfProfile.h"
#include "frontend/profile/WeaponItem_Profile.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

constexpr const char* kHeadCellTemplate = "UIInterface/HeadIconItem";
constexpr const char* kBikeRowTemplate = "UIInterface/WeaponItem_Profile";
// Shared by mainPage, which creates the button, and BikeListButton, which searches for it; the two
// must agree.
constexpr const char* kBikesButton = "Button_Bikes";
// The longest name the field takes; longer than a stored name, which keeps 24 characters.
constexpr int kNameLimit = 30;
constexpr glm::vec2 kFieldAt{120.f, 170.f};
constexpr glm::vec2 kFieldSize{420.f, 60.f};

// The main page's button to the bike list: the list shows and the page hides, as the list's own
// back button undoes. Found by name when the window is made, so each copy wires its own.
class BikeListButton : public engine::Component {
private:
    void onCreate() override {
        engine::Object& window = object();
        auto* opener = GameUtility::FindDeepChild<engine::Button>(window, kBikesButton);
        engine::Transform* page = GameUtility::FindDeepChild(window, SelfProfile::kSelfInfoPlane);
        // The list starts inactive, so this search has to reach inactive children too.
        engine::Transform* list = GameUtility::FindDeepChild(window, SelfProfile::kChangeWeaponPlane);
        // If one of the three is absent, nothing is bound and the button has no effect, rather
        // than hiding the page with no list to show.
        if (!opener || !page || !list) return;
        // Refs are captured in place of raw pointers and tested at each click, so a page or list
        // that is gone by then is skipped.
        EventTriggerListener::OnClickAddListener(opener, [page = engine::Ref<engine::Object>(&page->object()),
                                                          list = engine::Ref<engine::Object>(&list->object())] {
            if (page) page->setActive(false);
            if (list) list->setActive(true);
        });
    }
};

// Returns the text it was given, so that sizing can be wrapped around creation in a single
// expression.
engine::Text& sized(engine::Text& t, glm::vec2 size) {
    t.object().getComponent<engine::RectTransform>()->setSizeDelta(size);
    return t;
}

std::unique_ptr<engine::Object> headCell() {
    auto cell = engine::Object::create("HeadIconItem");
    // Same size as the cell that avatarPicker gives its grid; change both together.
    rect(*cell, {0.f, 0.f}, {120.f, 120.f});
    cell->addComponent<HeadIconItem>();
    // The button is the cell's face; the avatar and the mark lie on it and let the finger through.
    engine::Object& choose = cell->createChild(HeadIconItem::kChooseButton);
    stretch(choose);
    choose.addComponent<engine::Image>().setSprite("HeadCell");
    choose.addComponent<engine::Button>();
    image(*cell, HeadIconItem::kHeadImage, "Unknown", {0.f, 0.f}, {100.f, 100.f}).setRaycastTarget(false);
    // Sits in the upper right corner: centre 40 plus half of 36 gives 58, just inside the cell's
    // half size of 60.
    engine::Image& mark = image(*cell, HeadIconItem::kChooseImage, "HeadChosen", {40.f, 40.f}, {36.f, 36.f});
    mark.setRaycastTarget(false);
    mark.object().setActive(false);
    return cell;
}

std::unique_ptr<engine::Object> bikeRow() {
    auto row = engine::Object::create("WeaponItem_Profile");
    // Matches the 280 by 160 cell that bikeList gives its grid.
    rect(*row, {0.f, 0.f}, {280.f, 160.f});
    row->addComponent<engine::Image>().setSprite("BikeCard");
    row->addComponent<WeaponItem_Profile>();
    image(*row, WeaponItem_Profile::kWeaponImage, "BikeIcon", {0.f, 20.f}, {220.f, 100.f}).setRaycastTarget(false);
    // The name runs from -75 to -35, below the picture, which ends at -30, and above the card's
    // lower edge at -80.
    engine::Text& name = sized(text(*row, WeaponItem_Profile::kWeaponNameText, "", {0.f, -55.f}, 24), {260.f, 40.f});
    name.object().addComponent<engine::Outline>();
    return row;
}

// The number of columns is fixed and rows follow from the number of items. Both uses fit the width
// of 1000: 6 avatar cells take 6 * 120 + 5 * 16 = 800, and 3 bike rows take 3 * 280 + 2 * 16 =
// 872.
engine::GridLayoutGroup& grid(engine::Object& parent, const char* name, glm::vec2 cell, int columns) {
    engine::Object& o = group(parent, name, {0.f, -30.f}, {1000.f, 520.f});
    auto& g = o.addComponent<engine::GridLayoutGroup>();
    g.setCellSize(cell);
    g.setSpacing({16.f, 16.f});
    g.setConstraint(engine::GridConstraint::FixedColumnCount);
    g.setConstraintCount(columns);
    return g;
}

void nameField(engine::Object& page) {
    engine::Object& o = page.createChild(SelfProfile::kNameInputField);
    rect(o, kFieldAt, kFieldSize);
    o.addComponent<engine::Image>().setSprite("InputField");
    auto& field = o.addComponent<engine::InputField>();
    // The typed text and the placeholder have the same place and size, so the one stands exactly
    // where the other stood.
    field.setTextComponent(&sized(text(o, "Text", "", {0.f, 0.f}, 28), kFieldSize));
    field.setPlaceholder(&sized(text(o, "Placeholder", "Your name", {0.f, 0.f}, 28), kFieldSize));
    field.setCharacterLimit(kNameLimit);

    // The stored name over the field until typing begins, growing from the field's left edge.
    engine::Text& tip = text(page, SelfProfile::kInputTipsText, "", {kFieldAt.x - kFieldSize.x / 2.f, kFieldAt.y}, 28);
    // Puts the pivot on the text's left edge, so the x given above, 120 - 210 = -90, is where the
    // name begins, whatever its length.
    tip.object().getComponent<engine::RectTransform>()->setPivot({0.f, 0.5f});
    tip.setAlignment(engine::TextAnchor::MiddleLeft);
    // Centred 30 units to the right of the field's edge: 120 + 210 + 30 = 360. With a width of 36
    // it keeps 12 units clear of the field.
    image(page, SelfProfile::kTipsImage, "TypeHint", {kFieldAt.x + kFieldSize.x / 2.f + 30.f, kFieldAt.y}, {36.f, 36.f})
        .setRaycastTarget(false);

    // Its right edge, 270 + 60 = 330, lines up with the right edge of the field.
    engine::Text& length = sized(text(page, SelfProfile::kLengthTipsText, "", {kFieldAt.x + 150.f, 115.f}, 22), {120.f, 36.f});
    length.object().addComponent<engine::Outline>();
    engine::Text& wrong =
        sized(text(page, SelfProfile::kWrongTipsText, "A name takes 3 to 30 letters", {kFieldAt.x - 60.f, 115.f}, 22),
              {320.f, 36.f});
    wrong.setColor({1.f, 0.f, 0.f, 1.f});
    // The warning starts hidden; its wording is already set, so showing it only takes activating
    // the object.
    wrong.object().setActive(false);
}

void counters(engine::Object& page) {
    struct Line {
        const char* caption;
        const char* value;
        float y;
    };
    // Each row pairs a fixed caption with an empty value text, and rows are 70 units apart. A
    // further counter needs a row here and a name in SelfProfile.
    for (const Line& line : {Line{"Coins", SelfProfile::kCoinText, 40.f}, Line{"Rank", SelfProfile::kRankText, -30.f},
                             Line{"Kills", SelfProfile::kKillNumText, -100.f},
                             Line{"Headshots", SelfProfile::kHeadShotText, -170.f}}) {
        // The suffix keeps the caption's name distinct from the value's, so a search for the
        // value's name does not end at the caption. The std::string is needed because two
        // character pointers cannot be added.
        sized(text(page, std::string(line.value) + "Caption", line.caption, {-20.f, line.y}, 24), {180.f, 50.f});
        sized(text(page, line.value, "", {200.f, line.y}, 28), {240.f, 50.f});
    }
}

void mainPage(engine::Object& window) {
    engine::Object& page = group(window, SelfProfile::kSelfInfoPlane, {0.f, 0.f}, {1334.f, 750.f});
    text(page, "Text_ProfileTitle", "Profile", {0.f, 320.f}, 40);
    image(page, SelfProfile::kSelfHeadImage, "Unknown", {-400.f, 130.f}, {170.f, 170.f}).setRaycastTarget(false);
    // This button and Close are created without a handler here; their names come from SelfProfile.
    // The bikes button is wired by BikeListButton.
    button(page, SelfProfile::kChangeHeadButton, "Change", {-400.f, -10.f}, {200.f, 70.f});
    button(page, kBikesButton, "My Bikes", {-400.f, -120.f}, {200.f, 70.f});
    nameField(page);
    counters(page);
    button(page, SelfProfile::kCloseButton, "Close", {580.f, 320.f}, {140.f, 70.f});
}

void avatarPicker(engine::Object& window) {
    engine::Object& plane = screenPanel(window, SelfProfile::kChangeHeadPlane, {0.f, 0.f, 0.f, 0.85f});
    auto& picker = plane.addComponent<ChangeHeadPlane>();
    // Loaded while the window is being built, so the cell template must be registered by then.
    picker._headIconItemPrefab = engine::Resources::load(kHeadCellTemplate);
    text(plane, "Text_ChangeHeadTitle", "Choose your avatar", {0.f, 320.f}, 36);
    button(plane, ChangeHeadPlane::kBackButton, "Back", {580.f, 320.f}, {140.f, 70.f});
    grid(plane, ChangeHeadPlane::kContainer, {120.f, 120.f}, 6);
    // Hidden only once its children are in place; the window opens on the main page.
    plane.setActive(false);
}

void bikeList(engine::Object& window) {
    engine::Object& plane = screenPanel(window, SelfProfile::kChangeWeaponPlane, {0.f, 0.f, 0.f, 0.85f});
    auto& list = plane.addComponent<ChangeWeaponPlane>();
    // The same order applies here: the row template has to be registered before this runs.
    list._weaponItemPrefab = engine::Resources::load(kBikeRowTemplate);
    text(plane, "Text_ChangeWeaponTitle", "My bikes", {0.f, 320.f}, 36);
    button(plane, ChangeWeaponPlane::kBackButton, "Back", {580.f, 320.f}, {140.f, 70.f});
    grid(plane, ChangeWeaponPlane::kContent, {280.f, 160.f}, 3);
    plane.setActive(false);
}

std::unique_ptr<engine::Object> selfProfileWindow() {
    auto root = engine::Object::create("SelfProfile");
    stretch(*root);
    root->addComponent<engine::Image>().setSprite("WindowBackground");
    // It finds the button and both pages by name in onCreate. Created over a root that is still
    // empty, it would find none of them and bind nothing.
    root->addComponent<BikeListButton>();
    root->addComponent<SelfProfile>().selfUIType = UIType::SelfProfile;
    mainPage(*root);
    avatarPicker(*root);
    bikeList(*root);
    root->setActive(false);  // wakes with its push
    return root;
}
}  // namespace

void registerSelfProfileWindow() {
    // The item templates come first because building the window loads both of them.
    engine::Resources::registerTemplate(kHeadCellTemplate, headCell);
    engine::Resources::registerTemplate(kBikeRowTemplate, bikeRow);
    engine::Resources::registerTemplate("UIInterface/SelfProfile", selfProfileWindow);
}

}  // namespace scenes

/*
 * Turns a tap into pointer events, prints the visible widgets as text, and keeps the focused
 * field, the selection and the registered layout groups. A tap first finds what lies on top at the
 * aimed point, then ends an edit going on elsewhere, and last passes the object to deliver, which
 * sends enter, down, up, click and exit in that order. Handlers are looked up again for each
 * event, because an earlier one may have switched objects off. Layout groups join through
 * addLayout and are arranged after the late frame.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Describe.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// The matches are copied out, so a handler that adds a component does not disturb the loop in
// sendTo.
template <class Handler>
std::vector<Component*> handlersOn(const Object& object) {
    std::vector<Component*> found;
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) found.push_back(c.get());
    return found;
}

// Events bubble: the nearest object from the one touched up to the root that handles them gets them.
template <class Handler>
Object* nearestHandler(Object& touched) {
    // A locked widget still counts as a handler here and ends the search. A locked toggle inside a
    // clickable panel therefore keeps the click from the panel, and sendTo then reports it as not
    // taken.
    for (Object* o = &touched; o; o = o->parent())
        if (!handlersOn<Handler>(*o).empty()) return o;
    return nullptr;
}

// Sends one event to the handlers on `object`. A widget that is not interactable ignores it and
// does not count as taking it.
template <class Handler, class Send>
bool sendTo(Object* object, Send send) {
    if (!object) return false;
    bool taken = false;
    for (Component* c : handlersOn<Handler>(*object)) {
        if (!c->isActiveAndEnabled()) continue;  // an earlier handler may have switched it off
        if (const auto* widget = dynamic_cast<const Selectable*>(c); widget && !widget->isInteractable()) continue;
        send(*dynamic_cast<Handler*>(c));
        taken = true;
    }
    return taken;
}

// Used for enter and exit, which go to every ancestor that handles them, while down, up and click
// stop at the nearest. sendTo stands left of || so that it still runs once something has taken the
// event; the other way round, the remaining ancestors would be skipped.
template <class Handler, class Send>
bool sendUpTheChain(Object& touched, Send send) {
    bool taken = false;
    for (Object* o = &touched; o; o = o->parent()) taken = sendTo<Handler>(o, send) || taken;
    return taken;
}

// Interactable, and a finger aimed at it reaches it.
bool pressable(const Selectable& widget) {
    if (!widget.isInteractable()) return false;
    // Without an aim point the widget has no place on the screen and counts as not pressable. A
    // hit on something inside the widget, such as its label, still counts.
    const auto aim = aimPoint(widget.object());
    const Object* landed = aim ? hitAt(*aim) : nullptr;
    return landed && isWithin(*landed, widget.object());
}

const char* pressText(const Selectable& widget) { return pressable(widget) ? "(can press)" : "(cannot press)"; }

// Lines are grouped by kind of widget, not by the order of the components. A toggle named Sound
// that is on and reachable gives "toggle Sound on (can press)".
void describeWidgets(const Object& o, const std::string& indent, std::ostream& out) {
    if (o.getComponent<Canvas>()) out << indent << "canvas " << o.name() << "\n";
    for (const auto* button : o.getComponents<Button>())
        out << indent << "button " << o.name() << " " << pressText(*button) << "\n";
    for (const auto* toggle : o.getComponents<Toggle>())
        out << indent << "toggle " << o.name() << (toggle->isOn() ? " on " : " off ") << pressText(*toggle) << "\n";
    for (const auto* slider : o.getComponents<Slider>())
        out << indent << "slider " << o.name() << " " << describeNumber(slider->value()) << " of "
            << describeNumber(slider->minValue()) << ".." << describeNumber(slider->maxValue()) << " "
            << pressText(*slider) << "\n";
    for (const auto* field : o.getComponents<InputField>())
        out << indent << "input " << o.name() << " " << describeQuoted(field->text()) << " " << pressText(*field)
            << "\n";
    for (const auto* stick : o.getComponents<Joystick>()) {
        out << indent << "joystick " << o.name();
        if (stick->isHeld())
            out << " held " << describeNumber(stick->direction().x) << " " << describeNumber(stick->direction().y);
        out << "\n";
    }
    for (const auto* text : o.getComponents<Text>())
        if (text->isVisible()) out << indent << "text " << o.name() << " " << describeQuoted(text->text()) << "\n";
    for (const auto* picture : o.getComponents<RawImage>())
        if (picture->isVisible() && !picture->texture().empty())
            out << indent << "picture " << o.name() << " " << describeQuoted(picture->texture()) << "\n";
    for (const auto* image : o.getComponents<Image>())
        if (image->isVisible() && image->isPartlyFilled())
            out << indent << "image " << o.name() << " fill " << describeNumber(image->fillAmount()) << "\n";
}

// An inactive object, a disabled canvas or an enabled group with alpha 0 ends the whole branch,
// children included. Each level indents by two spaces, so depth 3 starts six spaces in.
void describeTree(const Object& o, int depth, std::ostream& out) {
    if (!o.activeSelf()) return;
    if (const Canvas* canvas = o.getComponent<Canvas>(); canvas && !canvas->enabled()) return;
    for (const auto* group : o.getComponents<CanvasGroup>())
        if (group->enabled() && group->alpha() <= 0.f) return;
    describeWidgets(o, std::string(static_cast<std::size_t>(depth) * 2, ' '), out);
    for (const auto& child : o.children()) describeTree(*child, depth + 1, out);
}

}  // namespace

void detail::ensurePointerDispatch() { UiSystem::ensure(); }

UiSystem* UiSystem::ensure() { return App::exists() ? &App::current().system<UiSystem>() : nullptr; }

// The result pairs whether a handler took the finger with the path of what covers the target. That
// path is filled only when something else lies on top; an inactive target gives an empty result.
TapResult UiSystem::tap(Object& aimed) {
    if (!aimed.activeInHierarchy()) return {};
    const auto aim = aimPoint(aimed);
    if (!aim) {
        // A world object has no place on the screen: the finger reaches it directly.
        endEditUnlessOn(&aimed);
        // The edit has already ended here, so even a world object that blocks no raycasts takes
        // the keyboard from a field elsewhere.
        if (!CanvasGroup::blocksRaycastsAt(aimed)) return {};
        return {deliver(aimed, glm::vec2(0.f)), ""};
    }
    if (!shownByCanvas(aimed)) return {};
    Object* landed = hitAt(*aim);
    // A covered target returns before the edit ends and before any event is sent, so focus and
    // selection stay as they were. When nothing at all is hit, the edit does end and the tap
    // counts as not taken.
    if (landed && !isWithin(*landed, aimed)) return {false, scenePath(*landed)};
    endEditUnlessOn(landed);
    return {landed && deliver(*landed, *aim), ""};
}

bool UiSystem::tapAt(float x, float y) {
    Object* landed = hitAt({x, y});
    // No target is named here, so whatever is hit takes the finger; a miss still ends the edit and
    // gives false.
    endEditUnlessOn(landed);
    return landed && deliver(*landed, {x, y});
}

void UiSystem::endEditUnlessOn(const Object* landed) {
    InputField* field = focused();
    if (!field) return;
    // A touch inside the field's own object keeps the edit going.
    if (!landed || !isWithin(*landed, field->object())) field->deactivate();
}

bool UiSystem::deliver(Object& touched, glm::vec2 point) {
    PointerEventData data;
    data.position = point;
    // The selection is settled before any event goes out, so handlers already see the new one. If
    // no object up to the root has an interactable widget, the old selection stays.
    for (Object* o = &touched; o; o = o->parent()) {
        const auto widgets = o->getComponents<Selectable>();
        if (std::any_of(widgets.begin(), widgets.end(), [](const Selectable* w) { return w->isInteractable(); })) {
            selected_ = o;
            break;
        }
    }

    bool taken = sendUpTheChain<PointerEnterHandler>(touched, [&](PointerEnterHandler& h) { h.onPointerEnter(data); });
    // Each event searches for its own nearest handler, so a toggle may take the click while a
    // panel above it in the hierarchy takes the down.
    taken = sendTo<PointerDownHandler>(nearestHandler<PointerDownHandler>(touched),
                                       [&](PointerDownHandler& h) { h.onPointerDown(data); }) || taken;
    taken = sendTo<PointerUpHandler>(nearestHandler<PointerUpHandler>(touched),
                                     [&](PointerUpHandler& h) { h.onPointerUp(data); }) || taken;
    // Something pressed may have hidden what the finger is on; then nothing is clicked.
    if (touched.activeInHierarchy())
        taken = sendTo<PointerClickHandler>(nearestHandler<PointerClickHandler>(touched),
                                            [&](PointerClickHandler& h) { h.onPointerClick(data); }) || taken;
    // Sent even when the click was left out, though a handler switched off in the meantime no
    // longer gets it.
    taken = sendUpTheChain<PointerExitHandler>(touched, [&](PointerExitHandler& h) { h.onPointerExit(data); }) || taken;
    return taken;
}

// A field answers with what it holds, even when that is empty. No value at all means that none of
// the three lookups found a component.
std::optional<std::string> UiSystem::textOf(const Object& object) const {
    if (const auto* field = object.getComponent<InputField>()) return field->text();
    if (const auto* text = object.getComponent<Text>()) return text->text();
    if (const auto* text = object.getComponentInChildren<Text>()) return text->text();
    return std::nullopt;
}

void UiSystem::describe(std::ostream& out) const {
    std::vector<const Canvas*> roots;
    for (const Object* o : allLiveObjects()) {
        if (!o->activeInHierarchy()) continue;
        const Canvas* canvas = o->getComponent<Canvas>();
        // Nested canvases are left out because describeTree meets them below their root; listing
        // them here too would print them twice.
        if (canvas && canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    // Stable, so canvases with equal sorting order keep the order in which the live objects were
    // listed.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (const Canvas* canvas : roots) describeTree(canvas->object(), 0, out);
}

void UiSystem::setFocus(InputField* field) {
    InputField* previous = focused_.get();
    // The new holder is stored first, so code run by the old field's deactivate already finds it
    // in focused(). Giving the focus to its present holder leaves the edit alone.
    focused_ = field;
    if (previous && previous != field) previous->deactivate();
}

void UiSystem::addLayout(LayoutGroup& group) { layouts_.emplace_back(&group); }

void UiSystem::afterLateFrame() { arrangeLayouts(); }

void UiSystem::arrangeLayouts() {
    // Empty Refs must go first, because the loop below uses each one without a test.
    std::erase_if(layouts_, [](const Ref<LayoutGroup>& g) { return !g; });
    std::vector<std::pair<int, LayoutGroup*>> active;
    for (const auto& g : layouts_) {
        if (!g->isActiveAndEnabled()) continue;
        // Depth is the number of ancestors: 0 for a root object, 2 for its grandchild.
        int depth = 0;
        for (const Object* o = g->object().parent(); o; o = o->parent()) ++depth;
        active.emplace_back(depth, g.get());
    }
    // Outer groups first: they may size the inner ones.
    std::stable_sort(active.begin(), active.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Runs over the separate list, so a group registered during arrange waits for the next pass.
    for (const auto& [depth, group] : active) group->arrange();
}

}  // namespace engine

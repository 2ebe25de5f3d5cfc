/*
 * Drives the UI of a world by frame phase: the input phase places the canvases and then turns
 * mouse or touch state into pointer events, and the late phase rebuilds layouts. Canvases,
 * raycasters and event systems register here and are held by references that are pruned once
 * empty. The pointer step takes the front raycast hit as its target and runs press, release,
 * hover, drag and scroll in that order, sharing one PointerEventData that lives from frame to
 * frame. While event systems are registered but none is active, it sends no events.
 */
#include "platform/ui/ui_events.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

template <class T>
void EraseRef(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == item; });
}

// Erasing first prevents duplicates and moves an item that was already listed to the end.
template <class T>
void AddRef(std::vector<Ref<T>>& list, T* item) {
    EraseRef(list, item);
    list.emplace_back(item);
}

// Nearest ancestor that both share, counting the objects themselves: for a button and its icon it
// is the button. Null when either is null or they sit in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = &a->transform(); t; t = t->parent())
        for (Transform* u = &b->transform(); u; u = u->parent())
            if (t == u) return &t->gameObject();
    return nullptr;
}

}  // namespace

void UIEvents::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        UpdateCanvases();
        ProcessPointer();
    } else if (phase == FramePhase::Late) {
        UpdateLayouts();
    }
}

void UIEvents::Prune() {
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
    std::erase_if(raycasters_, [](const Ref<GraphicRaycaster>& r) { return !r; });
    std::erase_if(systems_, [](const Ref<EventSystem>& r) { return !r; });
    std::erase_if(canvasOrder_, [](const auto& e) { return !e.first; });
}

void UIEvents::Register(Canvas& canvas) {
    AddRef(canvases_, &canvas);
    // A canvas registered again gets a fresh, higher serial, which CanvasOrder then reports.
    // Unregister leaves the entry in place, so the order stays known while the canvas is off the
    // list.
    std::erase_if(canvasOrder_, [&](const auto& e) { return !e.first || e.first.get() == &canvas; });
    canvasOrder_.emplace_back(&canvas, ++canvasSerial_);
}
void UIEvents::Unregister(Canvas& canvas) { EraseRef(canvases_, &canvas); }
void UIEvents::Register(GraphicRaycaster& r) { AddRef(raycasters_, &r); }
void UIEvents::Unregister(GraphicRaycaster& r) { EraseRef(raycasters_, &r); }
void UIEvents::Register(EventSystem& s) {
    // A system registered twice keeps its place, because the first active one in the list is the
    // current one.
    if (std::none_of(systems_.begin(), systems_.end(), [&](const Ref<EventSystem>& r) { return r.get() == &s; }))
        systems_.emplace_back(&s);
}
void UIEvents::Unregister(EventSystem& s) { EraseRef(systems_, &s); }

EventSystem* UIEvents::currentEventSystem() const {
    for (const auto& s : systems_)
        if (s && s->isActiveAndEnabled()) return s.get();
    return nullptr;
}

void UIEvents::SetCurrentEventSystem(EventSystem* system) {
    if (!system) return;
    // Moves the system to the front, where it is current as long as it is active.
    EraseRef(systems_, system);
    systems_.insert(systems_.begin(), Ref<EventSystem>(system));
}

bool UIEvents::processing() const {
    bool any = false;
    for (const auto& s : systems_) {
        if (!s) continue;
        any = true;
        if (s->isActiveAndEnabled()) return true;
    }
    // No event system at all still counts as processing; systems that are all inactive stop it.
    return !any;
}

int UIEvents::CanvasOrder(const Canvas& root) const {
    for (const auto& [ref, order] : canvasOrder_)
        if (ref.get() == &root) return order;
    return 0;
}

// The lists are walked over a copy, since a step may enable or disable a
// canvas or raycaster; the copy reuses its storage from frame to frame.
template <class T>
UIEvents::Snapshot<T>::Snapshot(const std::vector<Ref<T>>& list, Scratch<T>& scratch)
    : scratch_(scratch.busy ? nullptr : &scratch) {
    // A nested walk over the same scratch finds it busy and fills its own vector, so the outer
    // walk's items stay intact.
    if (scratch_) {
        scratch_->busy = true;
        scratch_->items.assign(list.begin(), list.end());
    } else {
        own_.assign(list.begin(), list.end());
    }
}

template <class T>
UIEvents::Snapshot<T>::Snapshot::~Snapshot() {
    if (!scratch_) return;
    scratch_->items.clear();
    scratch_->busy = false;
}

void UIEvents::UpdateCanvases() {
    Prune();
    const Snapshot<Canvas> canvases(canvases_, canvasScratch_);
    for (const auto& ref : canvases.items()) {
        Canvas* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->UpdateRootRect();
        c->rectTransform().UpdateTreeUnlessPlaced(c->placed_);
    }
}

// The rebuild places every rectangle before it lays out, so the root
// rectangles are only sized here.
void UIEvents::UpdateLayouts() {
    Prune();
    const Snapshot<Canvas> canvases(canvases_, canvasScratch_);
    for (const auto& ref : canvases.items()) {
        Canvas* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->UpdateRootRect();
    }
    for (const auto& ref : canvases.items()) {
        Canvas* c = ref.get();
        // Checked again, since rebuilding one canvas may disable or destroy a later one.
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform(), c->placed_, c->layoutPlan_);
    }
}

void UIEvents::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Prune();
    const std::size_t first = results.size();
    const Snapshot<GraphicRaycaster> raycasters(raycasters_, raycasterScratch_);
    for (const auto& r : raycasters.items())
        if (r && r->isActiveAndEnabled()) r->Raycast(eventData, results);
    // Equals keep the order they were found in.
    for (std::size_t i = first; i < results.size(); ++i) results[i].index = static_cast<int>(i - first);
    // The first difference decides: a higher sorting layer wins whatever the orders and depths
    // are. std::sort is not stable, so the index given above settles ties.
    std::sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
              [](const RaycastResult& a, const RaycastResult& b) {
                  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
                  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                  if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
                  if (a.depth != b.depth) return a.depth > b.depth;
                  return a.index < b.index;
              });
    for (std::size_t i = first; i < results.size(); ++i) results[i].index = static_cast<int>(i - first);
}

std::vector<RaycastResult> UIEvents::RaycastAll(Vector2 screenPoint) {
    PointerEventData data;
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

bool UIEvents::IsPointerOverGameObject(int) {
    // During a frame whose pointer step has run, its hits are reused; otherwise the mouse position
    // is raycast afresh.
    if (world().inFrame() && hitsFrame_ == world().time().frameCount) return !hits_.empty();
    const Vector3 p = world().input().mousePosition();
    return !RaycastAll(Vector2{p.x, p.y}).empty();
}

void UIEvents::SetSelectedGameObject(GameObject* selected) {
    // A handler that selects something while a change is under way is ignored, which keeps the two
    // calls below paired.
    if (selecting_) return;
    if (selected == selected_.get()) return;
    selecting_ = true;
    // Handlers get a copy, so what they change in it does not reach the live pointer. The old
    // object is still selected during OnDeselect, the new one already during OnSelect.
    PointerEventData data = pointer_;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void UIEvents::ProcessPointer() {
    Input& input = world().input();
    const Vector3 mouse = input.mousePosition();
    const Vector2 position{mouse.x, mouse.y};
    const bool touch = input.touchCount() > 0;
    const bool pressed = input.GetMouseButtonDown(0);
    const bool released = input.GetMouseButtonUp(0);

    PointerEventData& p = pointer_;
    // A pointer that stays where it was, with no press, release or scroll, keeps what it was over: most
    // frames of a played level raycast nothing new.
    const bool still = hasPosition_ && position == p.position && !pressed && !released &&
                       input.mouseScrollDelta().SqrMagnitude() == 0.0f && hitsRaycast_;
    p.pointerId = touch ? input.GetTouch(0).fingerId : -1;
    p.button = PointerEventData::InputButton::Left;
    // Taken before the position is overwritten. A new touch may land far from the last one, so its
    // first delta is zero rather than a jump.
    p.delta = hasPosition_ && !(touch && pressed) ? position - p.position : Vector2{};
    p.position = position;
    p.scrollDelta = input.mouseScrollDelta();
    p.used = false;
    hasPosition_ = true;

    // A still pointer keeps last frame's hits; without processing they are emptied.
    if (!still || !processing()) {
        hits_.clear();
        if (processing()) RaycastAll(p, hits_);
    }
    // Remembering whether this frame could raycast forces a fresh raycast when processing resumes
    // under a still pointer.
    hitsRaycast_ = processing();
    hitsFrame_ = world().time().frameCount;
    if (!processing()) return;

    p.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    GameObject* over = p.pointerCurrentRaycast.gameObject.get();

    // Press runs before Release so that both in one frame can still make a click.
    if (pressed) Press(p, over);
    if (released) Release(p, over, touch);
    // Release has already taken a lifted finger off everything; hovering here would enter the
    // target again.
    if (!touch || !released) {
        if (!touch || input.GetMouseButton(0)) EnterExit(p, over);
        Drag(p);
    }
    if (!touch && p.IsScrolling()) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(p); });
    }
}

void UIEvents::Press(PointerEventData& p, GameObject* over) {
    p.eligibleForClick = true;
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;

    // Pressing elsewhere clears the selection. This comes before the pointer-down handlers so that
    // a selection they make survives.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);
    if (p.pointerEnter.get() != over) EnterExit(p, over);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // With no pointer-down handler, the click handler counts as pressed, so Release can still
    // click it.
    if (!pressed) pressed = click;

    const float now = world().time().unscaledTime;
    // lastPress and clickTime are still those of the press before: quick presses on one object
    // count 1, 2, 3, and a slow one or another object starts again at 1.
    if (pressed && pressed == p.lastPress.get() && now - p.clickTime < kDoubleClickTime)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = over;
    p.pointerClick = click;
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent after useDragThreshold was reset above, so a handler can turn the threshold off for
    // this press.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        p.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void UIEvents::Release(PointerEventData& p, GameObject* over, bool touch) {
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to find the same click handler that took the press. Otherwise a
    // running drag ends as a drop on what lies under the pointer.
    if (p.pointerPress && p.pointerPress.get() == click && p.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    } else if (p.pointerDrag && p.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(p); });
    }
    p.eligibleForClick = false;
    // Saved before the press is cleared, for Press to count repeated clicks.
    p.lastPress = p.pointerPress.get();
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.pointerClick = nullptr;
    if (p.pointerDrag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.pointerDrag = nullptr;
    if (touch) {
        EnterExit(p, nullptr);
    } else if (over != p.pointerEnter.get()) {
        // Leaving everything first makes shared parents get exit and enter again, unlike a plain
        // move.
        EnterExit(p, nullptr);
        EnterExit(p, over);
    }
}

void UIEvents::Drag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag.get();
    if (!drag || !p.IsPointerMoving()) return;
    if (!p.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared: with a threshold of 10, a move of (6, 7) gives 85 < 100 and waits,
        // while (8, 7) gives 113 and starts the drag.
        if (p.useDragThreshold && (p.position - p.pressPosition).SqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    // When the drag belongs to another object, such as a scrolling parent of a button, the press
    // is called off: the pressed object gets its pointer-up and no click follows.
    if (p.pointerPress.get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void UIEvents::EnterExit(PointerEventData& p, GameObject* target) {
    // With no target, or nothing entered to compare with, every hovered object is left.
    if (!target || !p.pointerEnter) {
        // Moved out first, so handlers that touch the list cannot disturb this loop.
        const std::vector<Ref<GameObject>> hovered = std::move(p.hovered);
        p.hovered.clear();
        for (const auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
        if (!target) {
            p.pointerEnter = nullptr;
            return;
        }
    }
    if (p.pointerEnter.get() == target) return;
    // Objects below the common ancestor change; the ancestor and those above it keep their hover.
    // Going from Panel/Button/Icon to Panel/Label, Icon and Button exit, Panel stays and Label
    // enters.
    GameObject* common = CommonRoot(p.pointerEnter.get(), target);
    if (GameObject* old = p.pointerEnter.get()) {
        for (Transform* t = &old->transform(); t; t = t->parent()) {
            GameObject* o = &t->gameObject();
            if (o == common) break;
            ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
            std::erase_if(p.hovered, [&](const Ref<GameObject>& r) { return !r || r.get() == o; });
        }
    }
    p.pointerEnter = target;
    for (Transform* t = &target->transform(); t; t = t->parent()) {
        GameObject* o = &t->gameObject();
        if (o == common) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p); });
        p.hovered.emplace_back(o);
    }
}

bool UIEvents::SimulateClick(GameObject& target) {
    // A separate PointerEventData leaves the live pointer's press, drag and hover as they are.
    PointerEventData p;
    p.pointerId = -2;  // distinct from the live pointers
    if (auto* rt = target.GetComponent<RectTransform>()) {
        const Vector3 c = rt->worldCenter();
        p.position = p.pressPosition = {c.x, c.y};
    }
    p.eligibleForClick = true;
    p.clickCount = 1;
    p.clickTime = world().time().unscaledTime;
    RaycastResult hit;
    hit.gameObject = &target;
    hit.screenPosition = p.position;
    p.pointerCurrentRaycast = p.pointerPressRaycast = hit;

    EnterExit(p, &target);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        &target, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(&target);
    if (!pressed) pressed = click;
    p.pointerPress = pressed;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    bool clicked = false;
    // As in Release, a pointer-down handler on a different object than the click handler prevents
    // the click.
    if (pressed && pressed == click)
        clicked = ExecuteEvents::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    p.pointerPress = nullptr;
    EnterExit(p, nullptr);
    return clicked;
}

}  // namespace platform

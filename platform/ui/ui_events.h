#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_module.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/raycast_result.h"

namespace platform {

class Canvas;
class EventSystem;
class GameObject;
class GraphicRaycaster;

// The UI's per-world machinery. At the input step it sizes the root canvases
// to the screen, hit-tests the primary pointer through every raycaster and
// delivers pointer events; after the late step it runs the layout of every
// canvas. Pointer events flow unless an EventSystem exists and none is enabled.
class UIEvents final : public WorldModule {
public:
    static constexpr float kDoubleClickTime = 0.3f;

    explicit UIEvents(World& world) : WorldModule(world) {}

    void OnPhase(FramePhase phase) override;

    // Every hit at the pointer's position, topmost first: by canvas sorting
    // order, then root canvas order, then draw order (later siblings on top).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    [[nodiscard]] std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether the pointer is over a UI element: as hit at this frame's input
    // step, or hit-tested now outside a frame.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1);

    [[nodiscard]] GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* selected);
    [[nodiscard]] bool alreadySelecting() const noexcept { return selecting_; }

    // Pointer travel before a press turns into a drag.
    int pixelDragThreshold = 10;
    [[nodiscard]] const PointerEventData& pointer() const noexcept { return pointer_; }
    [[nodiscard]] bool processing() const;

    // Delivers enter, down, up, click and exit to `target` as a tap on it
    // would, without hit-testing. True when a click handler received it.
    bool SimulateClick(GameObject& target);

    // Sizes root canvases to the screen and re-reads every rectangle.
    void UpdateCanvases();
    // Sizes, then lays out every canvas.
    void UpdateLayouts();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(GraphicRaycaster& raycaster);
    void Unregister(GraphicRaycaster& raycaster);
    void Register(EventSystem& system);
    void Unregister(EventSystem& system);
    [[nodiscard]] EventSystem* currentEventSystem() const;
    void SetCurrentEventSystem(EventSystem* system);
    // Root canvases enabled later sort above earlier ones of equal order.
    [[nodiscard]] int CanvasOrder(const Canvas& root) const;

private:
    void ProcessPointer();
    void Press(PointerEventData& p, GameObject* over);
    void Release(PointerEventData& p, GameObject* over, bool touch);
    void Drag(PointerEventData& p);
    void EnterExit(PointerEventData& p, GameObject* target);
    void Prune();

    template <class T>
    struct Scratch {
        std::vector<Ref<T>> items;
        bool busy = false;
    };
    // A copy of a list for one walk, in the scratch storage unless a walk
    // under way holds it.
    template <class T>
    class Snapshot {
    public:
        Snapshot(const std::vector<Ref<T>>& list, Scratch<T>& scratch);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        [[nodiscard]] const std::vector<Ref<T>>& items() const { return scratch_ ? scratch_->items : own_; }

    private:
        Scratch<T>* scratch_;
        std::vector<Ref<T>> own_;
    };

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<GraphicRaycaster>> raycasters_;
    std::vector<Ref<EventSystem>> systems_;
    PointerEventData pointer_;
    bool hasPosition_ = false;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::vector<RaycastResult> hits_;
    int hitsFrame_ = -1;
    // hits_ came from a raycast at the pointer's position (not cleared while events were off).
    bool hitsRaycast_ = false;
    int canvasSerial_ = 0;
    std::vector<std::pair<Ref<Canvas>, int>> canvasOrder_;
    Scratch<Canvas> canvasScratch_;
    Scratch<GraphicRaycaster> raycasterScratch_;
};

}  // namespace platform

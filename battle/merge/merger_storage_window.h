/*
 * Declares the list item, the window and the opening button of a unit storage panel, with the
 * state they share. Items point back to their window and report taps and drags to it; the window
 * owns the current drag and decides where the unit ends up. The opening button knows the window
 * through its OnShow event. References between objects are Refs that are checked for null at use,
 * while unit records are shared between the storage, the items and a drag.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/merge/save_load.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/raycast_result.h"

namespace platform {
class GameObject;
class GraphicRaycaster;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class UIParticleEmitter;
}  // namespace platform
namespace Keldrath_Game {
class Merger;
namespace Gameplay {
class ArrowmanData;
}
}  // namespace Keldrath_Game
class DesignColorsMapper;

namespace UI {

class MergerStorageWindow;

// One item of the storage list: a short tap puts its unit on the board, a
// hold and a move starts a drag.
class MergerStorageButton : public platform::Component, public platform::IPointerDownHandler {
public:
    // Authored.
    std::shared_ptr<DesignColorsMapper> colorsMapper;
    platform::Ref<platform::RectTransform> rect;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Image> levelCounter;
    platform::Ref<platform::Text> levelText;
    // Real seconds of holding before an item is selected. Keep it above tapTime, since a selected
    // item no longer counts as a fresh tap.
    float selectTime = 0.1f;
    // Measured in the local units of `rect`, from the pointer's place at selection.
    float dragDistance = 10;
    float tapTime = 0.05f;
    // Change in scrollbar value, compared without sign, beyond which a hold is taken for
    // scrolling.
    float scrollValueToScroll = 0.15f;

    // Rebound by the window's Redraw, so do not keep a reference to this field across a redraw.
    Keldrath_Game::SaveLoad::UnitRef unit;
    bool isSelected = false;
    platform::Ref<MergerStorageWindow> window;
    float lastTappedTime = 0;
    float tappedScrollPos = 0;
    // Pointer in the rect's local space, set at the press and again at selection; taps and drags
    // are both measured from it.
    platform::Vector3 mousePos{};

    [[nodiscard]] const Keldrath_Game::SaveLoad::UnitRef& Unit() const noexcept { return unit; }
    [[nodiscard]] platform::Image* LevelCounter() const noexcept { return levelCounter.get(); }

    void Init(const Keldrath_Game::SaveLoad::UnitRef& unit, MergerStorageWindow& window);
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void Enable(bool resetScale);
    void Disable();
    void StopSelecting();
    [[nodiscard]] bool IsDragged() const;
    void TapLogic();

private:
    platform::Routine WaitForSelect();
    platform::Routine WaitToDrag();
    platform::Routine UnTapLoop();
    [[nodiscard]] platform::Vector3 PointerInRect() const;
};

// The sliding panel of the board's storage: the list of stored units, the
// level labels over the board's archers, dragging between the list and the
// board both ways, merging inside the list and merge-all.
class MergerStorageWindow : public InitObject {
public:
    static constexpr float kOpenY = 0;
    static constexpr float kClosedY = -1100;
    static constexpr int kMergeAllFrom = 5;

    // Authored.
    platform::Ref<platform::GraphicRaycaster> raycaster;
    platform::Ref<platform::RectTransform> rectTransform;
    // Sample item: it stays hidden and its parent receives the copies. Without it, or without a
    // matching itemTemplate, no new buttons are made.
    platform::Ref<MergerStorageButton> item;
    // The object template the list items are made from, next to `item`.
    std::string itemTemplate;
    platform::Ref<platform::ScrollRect> scrollView;
    // The item that follows the pointer. It is the same type as the list items, so hit tests must
    // leave it out.
    platform::Ref<MergerStorageButton> dragItem;
    platform::Ref<platform::Text> errorText;
    platform::Ref<platform::GameObject> mergeAllButton;
    platform::Color normalCounterColor{1, 205.0f / 255, 0, 1};
    platform::Color selectedCounterColor{0, 1, 12.0f / 255, 1};
    // One label per board position, plus one after them for the unit held by the pointer.
    std::vector<platform::Ref<platform::RectTransform>> levelCounters;

    platform::Event<> OnShow;
    platform::Event<> OnClose;

    // Grows and never shrinks; buttons beyond the number of stored units are inactive.
    std::vector<platform::Ref<MergerStorageButton>> items;
    // This list and the next two share their indexes with levelCounters and are empty until the
    // first Show.
    std::vector<platform::Ref<platform::Text>> levelCountersText;
    std::vector<platform::Ref<platform::Image>> levelCountersImages;
    std::vector<platform::TweenHandle> levelCountersTween;
    // Null when no drag is running. Compared by identity to find the dragged unit in the list.
    Keldrath_Game::SaveLoad::UnitRef draggedUnit;
    // True when the drag began with an archer on the board, whose record is not in the storage and
    // must be added on a drop over the panel.
    bool isFromWorldUnit = false;
    bool isShowed = false;
    // Hits of the latest IsOverWindow call; any call replaces them.
    std::vector<platform::RaycastResult> result;

    [[nodiscard]] const Keldrath_Game::SaveLoad::UnitRef& DraggedUnit() const noexcept { return draggedUnit; }
    [[nodiscard]] bool IsShowed() const noexcept { return isShowed; }
    [[nodiscard]] MergerStorageButton* FirstUnit() const;

    void Show();
    void Close();
    void MergeAll();
    void StartDragItem(MergerStorageButton* button, const Keldrath_Game::SaveLoad::UnitRef& unit);
    void PlaceItemInEmptyPlace(MergerStorageButton* button, const Keldrath_Game::SaveLoad::UnitRef& unit);
    void DragUnitToUI();
    void OnPlaceOrMergeUnit();
    void OnCantMerge();
    void Redraw();
    void UpdateCounters();
    void UpdateCounter(int i, Keldrath_Game::Gameplay::ArrowmanData& arrowman);
    [[nodiscard]] bool IsOverWindow();
    [[nodiscard]] float GetScrollValue() const;
    void DisableScroll(bool state);
    void SetDraggedItemState(bool state);
    void AnimateItemsForMerge(bool state);
    void AnimateItem(MergerStorageButton& button, bool counterOnly);
    void StopAnimateItem(MergerStorageButton& button, bool resetScale);
    void StopCountersTransitions();
    void UIMergeLogic();
    void MergerToWorldDragLogic();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine DragLoop();
    void RemoveDropListeners();
    void RemoveOpenListeners();
    [[nodiscard]] static Keldrath_Game::Merger* Board();

    // For all these ids 0 means not subscribed. The first three last while the window is open, the
    // other two for one drag.
    platform::ListenerId pickupListener_ = 0;
    platform::ListenerId updateListener_ = 0;
    platform::ListenerId buyListener_ = 0;
    platform::ListenerId mergeListener_ = 0;
    platform::ListenerId cantPlaceListener_ = 0;
    // The board that holds the listeners, kept so they are removed from the same one.
    platform::Ref<Keldrath_Game::Merger> board_;
    bool countersCollected_ = false;
    // Kept between redraws to reuse its memory; rebuilt in full each time.
    std::vector<Keldrath_Game::SaveLoad::UnitRef> sorted_;
};

// The level screen's storage button: shown from two opened nations on; its
// warning mark lights when an archer went to the storage.
class UIStorageButton : public platform::Component {
public:
    static constexpr int OpenNationsCount = 2;

    platform::Ref<platform::UIParticleEmitter> image;
    platform::Ref<platform::GameObject> warning;
    platform::Ref<MergerStorageWindow> storage;

    // Can be called repeatedly: it drops its earlier subscriptions before adding new ones, and
    // waits for the board when there is none yet.
    void TryToShow();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForMerger();
    void RemoveListeners();
    void OnStored();

    platform::Ref<Keldrath_Game::Merger> board_;
    platform::ListenerId storedListener_ = 0;
    platform::ListenerId showListener_ = 0;
};

}  // namespace UI

/*
 * Runs a drag-and-drop list of stored units beside a merge board. A press on a list button starts
 * coroutines that tell a tap from a scroll or a drag: a tap moves the unit to the board at once, a
 * drag goes to the window's DragLoop. That loop raycasts the panel into `result` while the mouse
 * is held, and shows the unit as a UI item over the panel or as a board archer outside it. On
 * release UIMergeLogic settles drops on the panel, while the board's OnMerge and OnCantPlace
 * settle the others. Redraw rebinds buttons to units, so no button belongs to one unit for long.
 */
#include "battle/merge/merger_storage_window.h"

#include <algorithm>
#include <string>

#include "battle/merge/merge_links.h"
#include "battle/merge/merger.h"
#include "battle/units/arrowman_data.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/design_colors_mapper.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_particle_emitter.h"

namespace UI {

using Keldrath_Game::MergeLinks;
using Keldrath_Game::Merger;
using Keldrath_Game::SaveLoad;
using Keldrath_Game::Gameplay::ArrowmanData;
using Template::Managers::GameManager;

namespace {

constexpr float kSlideTime = 0.2f;
constexpr float kFadeTime = 0.2f;
constexpr float kErrorHold = 0.4f;
constexpr float kPulseScale = 1.1f;
constexpr float kFarDrag = 200;
constexpr float kTapTravel = 2;

// Prefers the data already held by the game manager and falls back to GetData() when that is not
// set.
std::shared_ptr<Template::Scriptable::GameDataObject> Data() {
    if (auto& data = GameManager::GameData) return data;
    return Template::Scriptable::GameDataObject::GetData();
}

// The getter and setter hold a Ref instead of a raw pointer: once the graphic is gone the getter
// gives a default colour and the setter writes nothing. The graphic is also set as the target,
// which is the key Tween::Kill(counter) uses later to stop this fade.
platform::TweenHandle TweenColor(platform::Graphic& g, platform::Color to, float time) {
    platform::Ref<platform::Graphic> ref(&g);
    return platform::Tween::Color([ref] { return ref ? ref->color : platform::Color{}; },
                                  [ref](platform::Color c) {
                                      if (auto* x = ref.get()) x->color = c;
                                  },
                                  to, time)
        .SetTarget(&g)
        .SetLink(g.gameObject());
}

// The end colour is the graphic's colour at the moment of the call with the alpha replaced, so
// red, green and blue from a fade still in progress become part of the target.
platform::TweenHandle TweenAlpha(platform::Graphic& g, float to, float time) {
    platform::Color c = g.color;
    c.a = to;
    return TweenColor(g, c, time);
}

// Reads the archer data from the unit's prefab template, without spawning anything. Returns null
// when there is no unit template, when its prefab is not registered, or when the prefab has no
// ArrowmanData.
const ArrowmanData* TemplateData(const SaveLoad::Unit& unit) {
    const UnitTemplate* tmpl = Data()->GetUnit(unit.level, unit.nation, true);
    const platform::ObjectTemplate* obj = tmpl ? platform::World::Current().templates().Find(tmpl->prefab) : nullptr;
    return obj ? obj->GetComponent<ArrowmanData>() : nullptr;
}

}  // namespace

// ---- an item ----

void MergerStorageButton::Init(const SaveLoad::UnitRef& u, MergerStorageWindow& w) {
    // The unit and window are stored before the null check, so a null unit clears the binding
    // while the old level, picture and colour stay on the button.
    unit = u;
    window = &w;
    if (!u) return;
    if (auto* t = levelText.get()) t->SetText(std::to_string(u->level));
    if (auto* i = icon.get()) {
        // A unit with no template shows no picture.
        const ArrowmanData* data = TemplateData(*u);
        i->sprite = data ? data->icon : std::string();
    }
    if (auto* b = background.get()) {
        if (colorsMapper) b->color = colorsMapper->GetArcherColor(u->nation);
    }
}

// Gives the pointer in the local space of `rect`, so the distances built on it are in that rect's
// units and shift when the rect itself moves. Without a rect it gives zero, and then no distance
// is ever measured.
platform::Vector3 MergerStorageButton::PointerInRect() const {
    const platform::Vector3 mouse = world().input().mousePosition();
    platform::Vector2 local{};
    if (auto* r = rect.get())
        (void)platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, {mouse.x, mouse.y}, local);
    return {local.x, local.y, 0};
}

// Records the time, scroll position and pointer that the later checks compare against, then starts
// two coroutines side by side: WaitForSelect follows the hold, UnTapLoop waits for the release.
// StopSelecting ends both.
void MergerStorageButton::OnPointerDown(platform::PointerEventData&) {
    MergerStorageWindow* w = window.get();
    if (!w) return;
    lastTappedTime = world().time().time;
    tappedScrollPos = w->GetScrollValue();
    mousePos = PointerInRect();
    if (Merger* board = Merger::Instance.get()) board->IsDraggedFromUI(true);
    StartCoroutine(WaitForSelect());
    StartCoroutine(UnTapLoop());
}

platform::Routine MergerStorageButton::WaitForSelect() {
    co_await platform::WaitRealSeconds(selectTime);
    if (auto* i = icon.get()) TweenColor(*i, {0.5f, 0.5f, 0.5f, 1}, 0.1f);
    isSelected = true;
    // The reference point is taken again here, so drag distance counts from where the pointer is
    // at selection and not from the press.
    mousePos = PointerInRect();
    StartCoroutine(WaitToDrag());
}

// Polls until the hold turns into a drag or is given up. Release, scrolling or leaving the panel
// end in StopSelecting; a drag returns without it, so the scroll view stays locked until the drag
// is over.
platform::Routine MergerStorageButton::WaitToDrag() {
    for (;;) {
        MergerStorageWindow* w = window.get();
        if (!w) co_return;
        const bool held = world().input().GetMouseButton(0);
        // The list may have scrolled during the select delay. Pressed at 0.40 and now at 0.57, the
        // difference of 0.17 exceeds the default 0.15 and the hold is treated as a scroll.
        if (!held || std::abs(w->GetScrollValue() - tappedScrollPos) > scrollValueToScroll) break;
        w->DisableScroll(true);
        if (!w->IsOverWindow()) break;
        if (IsDragged()) {
            w->StartDragItem(this, unit);
            co_return;
        }
        co_await platform::NextFrame();
    }
    StopSelecting();
}

// True from dragDistance up to but not including kFarDrag: with the defaults a distance of 10
// counts as a drag, while 9 and 200 do not.
bool MergerStorageButton::IsDragged() const {
    const float d = platform::Vector3::Distance(mousePos, PointerInRect());
    return d >= dragDistance && d < kFarDrag;
}

// GetMouseButtonUp reports the release for a single frame, so this has to look on every frame.
platform::Routine MergerStorageButton::UnTapLoop() {
    for (;;) {
        if (world().input().GetMouseButtonUp(0)) {
            TapLogic();
            // After a real drag the cleanup is left to DragLoop, which restores the list items and
            // through Enable reaches StopSelecting. Every other release is cleaned up here.
            if (!(isSelected && IsDragged())) StopSelecting();
            co_return;
        }
        co_await platform::NextFrame();
    }
}

// A tap must be both short and still. With the default tapTime of 0.05, a release after 0.04 s and
// 1 unit of travel places the unit; one after 0.06 s, or with 3 units of travel, does nothing.
void MergerStorageButton::TapLogic() {
    MergerStorageWindow* w = window.get();
    if (!w) return;
    if (world().time().time - lastTappedTime < tapTime &&
        platform::Vector3::Distance(mousePos, PointerInRect()) <= kTapTravel)
        w->PlaceItemInEmptyPlace(this, unit);
}

// Undoes all that a press sets up: the running coroutines, the grey icon, the scroll lock, the
// selected flag and the board's UI-drag flag. It can also be called from inside one of the
// coroutines it stops, and on a button that was never pressed.
void MergerStorageButton::StopSelecting() {
    StopAllCoroutines();
    if (auto* i = icon.get()) TweenColor(*i, platform::Color::White(), 0.2f);
    if (MergerStorageWindow* w = window.get()) w->DisableScroll(false);
    isSelected = false;
    if (Merger* board = Merger::Instance.get()) board->IsDraggedFromUI(false);
}

// Dims the button without deactivating it or stopping its coroutines, so the UnTapLoop of an item
// being dragged still sees the release.
void MergerStorageButton::Disable() {
    platform::Tween::Scale(transform(), 1.0f, 0.2f).SetLink(gameObject());
    if (auto* i = icon.get()) TweenAlpha(*i, 0.2f, 0.2f);
}

// Kills the running tweens before starting new ones, because the pulses from AnimateItem loop
// without end and would keep fighting the reset. With resetScale false the button stays at
// whatever scale the kill left it.
void MergerStorageButton::Enable(bool resetScale) {
    platform::Tween::Kill(&transform());
    if (auto* counter = levelCounter.get()) {
        platform::Tween::Kill(counter);
        platform::Tween::Kill(&counter->transform());
    }
    if (resetScale) platform::Tween::Scale(transform(), 1.0f, 0.2f).SetLink(gameObject());
    if (auto* i = icon.get()) TweenAlpha(*i, 1, 0.2f);
    StopSelecting();
}

// ---- the window ----

Merger* MergerStorageWindow::Board() { return Merger::Instance.get(); }

// The raycast list is cleared and refilled on each query, so room reserved once is used again.
void MergerStorageWindow::Awake() { result.reserve(10); }

// Redraw keeps spare buttons hidden instead of dropping them, so a non-null result does not prove
// that the storage holds a unit.
MergerStorageButton* MergerStorageWindow::FirstUnit() const { return items.empty() ? nullptr : items.front().get(); }

void MergerStorageWindow::Show() {
    Merger* board = Board();
    OnShow.Raise();
    gameObject().SetActive(true);
    // The slide starts from the current Y, wherever the panel stands, and leaves X alone.
    if (auto* r = rectTransform.get()) {
        platform::Ref<platform::RectTransform> ref(r);
        platform::Tween::To([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                            [ref](float y) {
                                if (auto* x = ref.get()) x->SetAnchoredPosition({x->anchoredPosition().x, y});
                            },
                            kOpenY, kSlideTime)
            .SetTarget(r)
            .SetLink(gameObject());
    }
    if (MergeLinks::moveDownPanel) MergeLinks::moveDownPanel();
    // The first opening completes the storage tutorial. The flag is saved at once, and later
    // openings skip the write.
    if (auto* save = SaveLoad::Instance.get())
        if (auto& record = save->currentSaveData; record && !record->isStorageTutorialComplete) {
            record->isStorageTutorialComplete = true;
            save->Save();
        }
    if (auto* follow = Template::CameraFollow::Instance.get())
        follow->SetMode(Template::CameraFollow::CameraMode::MergeView, true);
    else if (MergeLinks::bossCollectionView)
        MergeLinks::bossCollectionView(true);
    isShowed = true;
    SetDraggedItemState(false);
    isFromWorldUnit = false;
    // Built on the first Show only. The three lists run parallel to levelCounters, so a missing
    // label still adds a null entry to keep the indexes aligned.
    if (!countersCollected_) {
        countersCollected_ = true;
        for (auto& label : levelCounters) {
            platform::GameObject* obj = label ? &label->gameObject() : nullptr;
            levelCountersText.emplace_back(obj ? obj->GetComponentInChildren<platform::Text>(true) : nullptr);
            levelCountersImages.emplace_back(obj ? obj->GetComponentInChildren<platform::Image>(true) : nullptr);
            levelCountersTween.emplace_back();
        }
    }
    Redraw();
    // A second Show adds nothing twice: one board archer must not be stored twice.
    RemoveOpenListeners();
    // The labels follow the game manager's update event, so they stop moving as soon as
    // RemoveOpenListeners runs.
    if (auto* gm = GameManager::Instance.get()) updateListener_ = gm->OnUpdate.Add(this, &MergerStorageWindow::UpdateCounters);
    if (board) {
        // board_ changes only after the old listeners are gone, since RemoveOpenListeners uses it
        // to find the board they were added to.
        board_ = board;
        pickupListener_ = board->PickupUnit.Add(this, &MergerStorageWindow::DragUnitToUI);
        buyListener_ = board->OnByUnit.Add(this, &MergerStorageWindow::Redraw);
        board->SetMergerMode(Merger::EMergerMode::Storage);
    }
}

void MergerStorageWindow::Close() {
    Merger* board = Board();
    // The window refuses to close while the board has no units. The error text fades in for 0.2 s,
    // holds for 0.4 s of real time and fades out for 0.2 s, and nothing else changes. Past this
    // check `board` is known to be non-null.
    if (!board || board->UnitPoses().empty() || board->GetUnitsCount() == 0) {
        if (auto* t = errorText.get()) {
            platform::Ref<platform::Text> ref(t);
            TweenAlpha(*t, 1, kFadeTime).OnComplete([ref] {
                if (auto* x = ref.get())
                    x->world().Delay(kErrorHold, [ref] {
                        if (auto* y = ref.get()) TweenAlpha(*y, 0, kFadeTime);
                    }, {.realTime = true, .fixedStep = false, .link = {}});
            });
        }
        return;
    }
    // Cleared at once, not at the end of the slide, so Update stops switching the board's mode
    // while the panel is still moving out.
    isShowed = false;
    if (auto* r = rectTransform.get()) {
        platform::Ref<platform::RectTransform> ref(r);
        platform::Ref<MergerStorageWindow> self(this);
        platform::Tween::To([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                            [ref](float y) {
                                if (auto* x = ref.get()) x->SetAnchoredPosition({x->anchoredPosition().x, y});
                            },
                            kClosedY, kSlideTime)
            .SetTarget(r)
            .SetLink(gameObject())
            .OnComplete([self] {
                if (auto* w = self.get()) {
                    w->gameObject().SetActive(false);
                    w->OnClose.Raise();
                }
            });
    } else {
        gameObject().SetActive(false);
        OnClose.Raise();
    }
    if (auto* follow = Template::CameraFollow::Instance.get())
        follow->SetMode(Template::CameraFollow::CameraMode::Merge, true);
    else if (MergeLinks::bossCollectionView)
        MergeLinks::bossCollectionView(false);
    // This must come before the labels are hidden: a further UpdateCounters call would switch them
    // on again.
    RemoveOpenListeners();
    RemoveDropListeners();
    board->SetMergerMode(Merger::EMergerMode::Normal);
    for (auto& label : levelCounters)
        if (label) label->gameObject().SetActive(false);
    board->Save();
}

// An id of 0 means not subscribed, so a repeated call does nothing. Listeners are removed through
// board_, the board they were added to, and not through whichever board is current.
void MergerStorageWindow::RemoveOpenListeners() {
    if (auto* gm = GameManager::Instance.get(); gm && updateListener_) gm->OnUpdate.Remove(updateListener_);
    if (Merger* board = board_.get()) {
        if (pickupListener_) board->PickupUnit.Remove(pickupListener_);
        if (buyListener_) board->OnByUnit.Remove(buyListener_);
    }
    updateListener_ = pickupListener_ = buyListener_ = 0;
}

void MergerStorageWindow::RemoveDropListeners() {
    if (Merger* board = board_.get()) {
        if (mergeListener_) board->OnMerge.Remove(mergeListener_);
        if (cantPlaceListener_) board->OnCantPlace.Remove(cantPlaceListener_);
    }
    mergeListener_ = cantPlaceListener_ = 0;
}

// The events belong to the game manager and the board, so the window has to take its own listeners
// back.
void MergerStorageWindow::OnDestroy() {
    RemoveOpenListeners();
    RemoveDropListeners();
}

// Brings the list in line with the storage. Buttons are pooled: new ones are made when units
// outnumber them, and spare ones are hidden. Which button shows which unit can change on every
// call.
void MergerStorageWindow::Redraw() {
    Merger* board = Board();
    if (!board) return;
    const auto& units = board->unitStorage.Units();
    const std::size_t n = units.size();
    MergerStorageButton* tmpl = item.get();
    // The sample item is hidden and serves to give the parent for the copies made below.
    if (tmpl) tmpl->gameObject().SetActive(false);
    // Highest level first; among equal levels the unit added last comes first.
    sorted_.assign(units.rbegin(), units.rend());
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const SaveLoad::UnitRef& a, const SaveLoad::UnitRef& b) { return a->level > b->level; });
    const platform::ObjectTemplate* recipe = itemTemplate.empty() ? nullptr : world().templates().Find(itemTemplate);
    while (tmpl && recipe && items.size() < n) {
        platform::Transform* parent = tmpl->transform().parent();
        platform::GameObject& copy = world().Instantiate(*recipe, parent);
        auto* button = copy.GetComponent<MergerStorageButton>();
        // A template without the button component would never make `items` grow, so without this
        // break the loop would not end.
        if (!button) break;
        items.emplace_back(button);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        MergerStorageButton* b = items[i].get();
        if (!b) continue;
        if (i < n) {
            b->Init(sorted_[i], *this);
            b->gameObject().SetActive(true);
        } else {
            b->gameObject().SetActive(false);
        }
    }
    // The comparison is strict: five units keep merge-all hidden, six show it.
    if (auto* all = mergeAllButton.get()) all->SetActive(static_cast<int>(n) > kMergeAllFrom);
}

// Label i belongs to board position i, and the label after the last position belongs to the unit
// held by the pointer. With 10 positions the held unit uses label 10, which the loop first hides
// and UpdateCounter then shows again.
void MergerStorageWindow::UpdateCounters() {
    if (!countersCollected_) return;
    Merger* board = Board();
    if (!board) return;
    const auto& poses = board->UnitPoses();
    for (std::size_t i = 0; i < levelCounters.size(); ++i) {
        if (i < poses.size() && poses[i]) {
            UpdateCounter(static_cast<int>(i), *poses[i]);
        } else {
            if (auto* label = levelCounters[i].get()) label->gameObject().SetActive(false);
            if (levelCountersTween[i].IsActive()) levelCountersTween[i].Kill();
        }
    }
    if (ArrowmanData* held = board->SelectedUnit()) UpdateCounter(static_cast<int>(poses.size()), *held);
}

// Shows one label over its archer and highlights it when the archer matches the unit being moved.
// An index past the last label is ignored, so a held unit without a spare label simply has none.
void MergerStorageWindow::UpdateCounter(int i, ArrowmanData& arrowman) {
    if (i < 0 || i >= static_cast<int>(levelCounters.size())) return;
    const auto k = static_cast<std::size_t>(i);
    platform::RectTransform* label = levelCounters[k].get();
    if (!label) return;
    label->gameObject().SetActive(true);
    platform::Camera* camera = GameManager::Camera.get();
    if (!camera && Template::Managers::UIManager::Links.bossCamera)
        camera = Template::Managers::UIManager::Links.bossCamera();
    Merger* board = Board();
    const ArrowmanData* heldUnit = board ? board->SelectedUnit() : nullptr;
    // The unit held on the board takes priority over the one dragged from the list. With neither,
    // hasRef is false and these fallback values are not compared.
    const int refLevel = heldUnit ? heldUnit->level : (draggedUnit ? draggedUnit->level : -1);
    const EUnitNation refNation = heldUnit ? heldUnit->nation : (draggedUnit ? draggedUnit->nation : EUnitNation::NoNation);
    const bool hasRef = heldUnit || draggedUnit;
    platform::Image* image = levelCountersImages[k].get();
    platform::Color target = normalCounterColor;
    if (!hasRef) {
        // Killing a pulse leaves the image at a scale somewhere between 1 and 1.1, so the scale is
        // put back by hand.
        if (levelCountersTween[k].IsActive() || levelCountersTween[k].IsComplete()) {
            if (image) image->transform().SetLocalScale({1, 1, 1});
            levelCountersTween[k].Kill();
            levelCountersTween[k] = {};
        }
    } else if (refLevel == arrowman.level && refNation == arrowman.nation) {
        target = selectedCounterColor;
        // This runs on every update while a match lasts, so the check keeps a new endless pulse
        // from being stacked on the running one.
        if (!levelCountersTween[k].IsActive() && image)
            levelCountersTween[k] = platform::Tween::Scale(image->transform(), kPulseScale, 0.2f)
                                        .SetLoops(-1, platform::LoopType::Yoyo)
                                        .SetLink(gameObject());
    }
    if (image) {
        // Covers a share of the remaining colour distance per update: 0.02 s gives 0.1, and 0.2 s
        // or more is capped at 1, which lands exactly on the target. Unscaled time keeps the fade
        // going when the game's time scale is zero.
        const float t = std::clamp(5 * world().time().unscaledDeltaTime, 0.0f, 1.0f);
        image->color = platform::Color::Lerp(image->color, target, t);
    }
    if (camera) {
        // The label is anchored to a point offset by 0.625 along the archer's own X and Z axes, so
        // it turns with the archer. Screen depth is dropped.
        const platform::Vector3 screen = camera->WorldToScreenPoint(arrowman.transform().TransformPoint({0.625f, 0, 0.625f}));
        label->transform().SetPosition({screen.x, screen.y, 0});
    }
    if (auto* text = levelCountersText[k].get()) {
        // Unchanged levels keep their text.
        char buf[12];
        const int len = std::snprintf(buf, sizeof buf, "%d", arrowman.level);
        if (text->text() != std::string_view(buf, static_cast<std::size_t>(len))) text->SetText(std::string(buf, static_cast<std::size_t>(len)));
    }
}

// Sets the colour at once, without the gradual blend of UpdateCounter.
void MergerStorageWindow::StopCountersTransitions() {
    for (std::size_t k = 0; k < levelCountersTween.size(); ++k) {
        if (levelCountersTween[k].IsActive()) levelCountersTween[k].Kill();
        if (auto* image = levelCountersImages[k].get()) image->color = normalCounterColor;
    }
}

// A press that begins over the panel puts the board in DragLocked until the release; a press
// elsewhere leaves the mode alone. The release goes back to Storage only from DragLocked, so other
// modes are not overwritten.
void MergerStorageWindow::Update() {
    if (!isShowed) return;
    Merger* board = Board();
    if (!board) return;
    platform::Input& input = world().input();
    if (input.GetMouseButtonDown(0) && IsOverWindow()) board->SetMergerMode(Merger::EMergerMode::DragLocked);
    if (input.GetMouseButtonUp(0) && board->MergerMode() == Merger::EMergerMode::DragLocked)
        board->SetMergerMode(Merger::EMergerMode::Storage);
}

// Besides answering, this refills `result`, which MergerToWorldDragLogic and UIMergeLogic read
// afterwards. Without a raycaster the list is left empty and the pointer counts as outside.
bool MergerStorageWindow::IsOverWindow() {
    result.clear();
    platform::GraphicRaycaster* ray = raycaster.get();
    if (!ray) return false;
    platform::PointerEventData data;
    const platform::Vector3 mouse = world().input().mousePosition();
    data.position = {mouse.x, mouse.y};
    ray->Raycast(data, result);
    return !result.empty();
}

// Without a scrollbar the value is a constant 0, so WaitToDrag never takes a hold for a scroll.
float MergerStorageWindow::GetScrollValue() const {
    auto* view = scrollView.get();
    auto* bar = view ? view->verticalScrollbar() : nullptr;
    return bar ? bar->value() : 0;
}

void MergerStorageWindow::DisableScroll(bool state) {
    if (auto* view = scrollView.get()) view->SetEnabled(!state);
}

void MergerStorageWindow::SetDraggedItemState(bool state) {
    if (auto* d = dragItem.get()) d->gameObject().SetActive(state);
}

// With no room on the board nothing changes and the unit stays stored. Redraw must come last:
// `unit` can refer to the tapped button's own field, and Redraw may bind that button to another
// unit.
void MergerStorageWindow::PlaceItemInEmptyPlace(MergerStorageButton*, const SaveLoad::UnitRef& unit) {
    Merger* board = Board();
    if (!board || !unit || !board->IsCanPlaceUnit()) return;
    // A unit taken back from the storage is not a purchase.
    board->AddUnit(true, unit->level, unit->nation, false);
    board->unitStorage.RemoveUnit(unit, true);
    Redraw();
}

// draggedUnit is set before DragLoop starts because the loop and its animations read it. A null
// button means the unit came from the board, so there is no list item to dim.
void MergerStorageWindow::StartDragItem(MergerStorageButton* button, const SaveLoad::UnitRef& unit) {
    draggedUnit = unit;
    StartCoroutine(DragLoop());
    if (auto* d = dragItem.get()) d->Init(unit, *this);
    if (button) {
        button->Disable();
        if (Merger* board = Board()) board->IsDraggedFromUI(true);
    }
}

// Starts the same drag for an archer picked up on the board. It gets a fresh unit record that is
// not in the storage yet, and isFromWorldUnit tells UIMergeLogic to add it if it is dropped on the
// panel.
void MergerStorageWindow::DragUnitToUI() {
    Merger* board = Board();
    ArrowmanData* held = board ? board->SelectedUnit() : nullptr;
    if (!held) return;
    auto unit = std::make_shared<SaveLoad::Unit>();
    unit->level = held->level;
    unit->nation = held->nation;
    isFromWorldUnit = true;
    StartDragItem(nullptr, unit);
    // The archer itself is already visible on the board, so the UI item stays hidden until the
    // pointer reaches the panel. This follows StartDragItem because its loop turns the item on.
    SetDraggedItemState(false);
}

// Drives one drag from start to release. The unit stays in the storage meanwhile and is taken out
// by the drop handlers, so a cancelled drag loses nothing.
platform::Routine MergerStorageWindow::DragLoop() {
    Merger* board = Board();
    if (board) {
        board_ = board;
        // Listeners left from an earlier drag are removed first, so one drop is not handled twice.
        RemoveDropListeners();
        mergeListener_ = board->OnMerge.Add(this, &MergerStorageWindow::OnPlaceOrMergeUnit);
        cantPlaceListener_ = board->OnCantPlace.Add(this, &MergerStorageWindow::OnCantMerge);
    }
    AnimateItemsForMerge(true);
    if (auto* d = dragItem.get()) AnimateItem(*d, true);
    platform::Input& input = world().input();
    // The button may already be up when the loop starts; then the highlights are undone and the
    // loop below is skipped.
    if (input.GetMouseButton(0))
        SetDraggedItemState(true);
    else
        AnimateItemsForMerge(false);
    while (input.GetMouseButton(0)) {
        const platform::Vector3 mouse = input.mousePosition();
        if (auto* d = dragItem.get()) d->transform().SetPosition({mouse.x, mouse.y, 0});
        (void)IsOverWindow();
        MergerToWorldDragLogic();
        co_await platform::NextFrame();
    }
    if (Merger* b = Board()) b->IsDraggedFromUI(false);
    // Uses the raycast of the last held frame, and has to run before isFromWorldUnit and
    // draggedUnit are reset below.
    UIMergeLogic();
    AnimateItemsForMerge(false);
    isFromWorldUnit = false;
    SetDraggedItemState(false);
    if (auto* d = dragItem.get()) StopAnimateItem(*d, false);
    draggedUnit = nullptr;
}

// Switches the dragged unit between its two forms. Over the panel the board's selected archer is
// destroyed and the UI item shown; outside, an archer is spawned once and the item hidden.
// Crossing the edge several times repeats the switch.
void MergerStorageWindow::MergerToWorldDragLogic() {
    Merger* board = Board();
    if (!board || !draggedUnit) return;
    if (!result.empty()) {
        board->DestroySelectedArrowMan();
        board->IsDraggedFromUI(true);
        SetDraggedItemState(true);
        return;
    }
    if (board->SelectedUnit()) return;
    // The same fallback as a tap: a unit of a missing nation comes out as the no-nation archer.
    const UnitTemplate* tmpl = Data()->GetUnit(draggedUnit->level, draggedUnit->nation, true);
    if (!tmpl) return;  // no template: the unit stays in the storage
    board->SpawnUnitFromUI(tmpl);
    board->IsDraggedFromUI(false);
    SetDraggedItemState(false);
}

// Handles a release over the panel. It tries to merge with the item under the pointer; failing
// that, a unit from the board is added to the storage, while a listed unit just stays where it is.
void MergerStorageWindow::UIMergeLogic() {
    Merger* board = Board();
    if (result.empty() || !board || !draggedUnit) {
        SetDraggedItemState(false);
        return;
    }
    for (const auto& hit : result) {
        platform::GameObject* obj = hit.gameObject.get();
        auto* target = obj ? obj->GetComponentInParent<MergerStorageButton>() : nullptr;
        // Skips hits outside any item, the drag item that sits under the pointer, items without a
        // unit, and the dragged unit's own place in the list.
        if (!target || target == dragItem.get() || !target->unit || target->unit == draggedUnit) continue;
        if (board->unitStorage.MergeUnits(draggedUnit, target->unit)) {
            // Raised before Redraw, which may bind `target` to a different unit.
            board->OnNewUnitCreated.Raise({target->unit->nation, target->unit->level, {}});
            SetDraggedItemState(false);
            Redraw();
            return;
        }
    }
    if (isFromWorldUnit) {
        board->unitStorage.AddUnit(draggedUnit);
        Redraw();
    }
    SetDraggedItemState(false);
}

// The board accepted the unit, so its stored record is removed now. The drop listeners go too,
// since they serve a single drag.
void MergerStorageWindow::OnPlaceOrMergeUnit() {
    Merger* board = Board();
    if (board && draggedUnit) board->unitStorage.RemoveUnit(draggedUnit, true);
    Redraw();
    StopCountersTransitions();
    if (board) board->IsDraggedFromUI(false);
    RemoveDropListeners();
}

// The board refused the unit. The stored record was never removed, so redrawing the list is enough
// to show it again.
void MergerStorageWindow::OnCantMerge() {
    Redraw();
    if (Merger* board = Board()) board->IsDraggedFromUI(false);
    RemoveDropListeners();
}

// With `state` true, items equal in level and nation to the dragged unit pulse and the rest dim:
// for a level 3 unit, a level 3 item of another nation dims as well. With `state` false all items
// return to normal. The dragged unit itself is recognised by its record, not by its level.
void MergerStorageWindow::AnimateItemsForMerge(bool state) {
    for (auto& ref : items) {
        MergerStorageButton* b = ref.get();
        if (!b) continue;
        if (!b->gameObject().activeSelf()) StopAnimateItem(*b, true);
        if (!state) {
            StopAnimateItem(*b, true);
        } else if (b->unit != draggedUnit && b->unit && draggedUnit) {
            if (b->unit->level == draggedUnit->level && b->unit->nation == draggedUnit->nation)
                AnimateItem(*b, false);
            else
                b->Disable();
        }
    }
}

// Both pulses loop forever and end through StopAnimateItem. The drag item uses counterOnly, so its
// own scale is left alone.
void MergerStorageWindow::AnimateItem(MergerStorageButton& b, bool counterOnly) {
    if (auto* counter = b.LevelCounter()) {
        platform::Tween::Scale(counter->transform(), kPulseScale, 0.5f)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetLink(counter->gameObject());
        TweenColor(*counter, selectedCounterColor, 0.2f);
    }
    if (!counterOnly)
        platform::Tween::Scale(b.transform(), kPulseScale, 0.5f).SetLoops(-1, platform::LoopType::Yoyo).SetLink(b.gameObject());
}

void MergerStorageWindow::StopAnimateItem(MergerStorageButton& b, bool resetScale) {
    b.Enable(resetScale);
    if (auto* counter = b.LevelCounter()) {
        platform::Tween::Kill(counter);
        platform::Tween::Kill(&counter->transform());
        platform::Tween::Scale(counter->transform(), 1.0f, 0.2f).SetLink(counter->gameObject());
        TweenColor(*counter, normalCounterColor, 0.2f);
    }
}

// Refused during a drag, because Redraw would rebind the list's buttons while one of them is the
// drag's source.
void MergerStorageWindow::MergeAll() {
    Merger* board = Board();
    if (!board || board->SelectedUnit() || draggedUnit) return;
    board->MergeAllUnits();
    Redraw();
}

// ---- the storage button ----

void UIStorageButton::Awake() { StartCoroutine(WaitForMerger()); }

// Runs on each activation, so a button that TryToShow switched off is tested again when something
// activates it.
void UIStorageButton::OnEnable() {
    if (gameObject().activeInHierarchy()) TryToShow();
}

// The board may appear later than this button, so it is looked for once per frame and TryToShow
// follows when it exists.
platform::Routine UIStorageButton::WaitForMerger() {
    while (!Merger::Instance) co_await platform::NextFrame();
    TryToShow();
}

void UIStorageButton::TryToShow() {
    Merger* board = Merger::Instance.get();
    if (!board) {
        StartCoroutine(WaitForMerger());
        return;
    }
    // With one opened nation the button turns itself off; with two it stays and subscribes.
    if (board->OpenedNationsCount() < OpenNationsCount) {
        gameObject().SetActive(false);
        return;
    }
    if (auto* w = warning.get()) w->SetActive(false);
    // Enabled again, the button subscribes nothing twice.
    RemoveListeners();
    board_ = board;
    storedListener_ = board->OnAddToStorage.Add(this, &UIStorageButton::OnStored);
    if (auto* window = storage.get())
        showListener_ = window->OnShow.Add([self = platform::Ref<UIStorageButton>(this)] {
            if (auto* b = self.get())
                if (auto* w = b->warning.get()) w->SetActive(false);
        });
}

void UIStorageButton::OnStored() {
    if (auto* fx = image.get()) fx->Emit(1);
    // A second unit may arrive in the middle of a punch. Ending that tween and returning to scale
    // 1 keeps the new punch from starting at a distorted size.
    platform::Tween::Kill(&transform());
    transform().SetLocalScale({1, 1, 1});
    platform::Tween::PunchScale(transform(), {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1).SetLink(gameObject());
    if (auto* w = warning.get()) w->SetActive(true);
}

// Removes through the board remembered at subscription, and zeroes the ids so that a second call
// finds nothing to remove.
void UIStorageButton::RemoveListeners() {
    if (auto* board = board_.get(); board && storedListener_) board->OnAddToStorage.Remove(storedListener_);
    if (auto* window = storage.get(); window && showListener_) window->OnShow.Remove(showListener_);
    storedListener_ = showListener_ = 0;
}

void UIStorageButton::OnDestroy() { RemoveListeners(); }

}  // namespace UI

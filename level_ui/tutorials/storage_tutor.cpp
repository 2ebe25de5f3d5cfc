/*
 * Drives the storage lesson as a chain of steps: the StartWait stage arms it, WaitForInstances
 * waits for board and save, then checks whether the first stored archer can merge or waits for one
 * to be stored. Start may hold the lesson back until a boss intro ends, after which
 * TutorialAnimations runs the two halves, the button tap and the drag shown by AnimateHand. Each
 * subscription is kept as a listener id, where 0 means none, so the Stop methods can be called
 * repeatedly. EndTutorial undoes what the lesson changed on screen and is reached from the
 * routine's end, the window closing or destruction.
 */
#include "level_ui/tutorials/storage_tutor.h"

#include "battle/merge/merge_links.h"
#include "battle/merge/merger.h"
#include "battle/merge/merger_storage_window.h"
#include "battle/merge/save_load.h"
#include "battle/units/arrowman_data.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"

namespace Tutorials {

// The hook is static and belongs to no single tutor; once it is cleared, Start takes an empty
// BossIntro and does not wait.
KELDRATH_STATIC_RESET(StorageTutor) { StorageTutor::CurrentBossIntro = nullptr; }

namespace {

using Keldrath_Game::Merger;
using Keldrath_Game::SaveLoad;
using Keldrath_Game::Gameplay::ArrowmanData;
using Template::Managers::GameManager;
using Template::Managers::GameStage;

// WaitForInstances polls this each frame and afterwards dereferences the board and the record
// without further checks, so every condition here is needed.
bool RecordReady() {
    SaveLoad* save = SaveLoad::Instance.get();
    return Merger::Instance && save && save->IsLoaded() && save->currentSaveData;
}

// A missing list counts as empty, so callers may use front() or back() once this returns false.
bool StorageEmpty(Merger& board) { return !board.unitStorage.storeUnits || board.unitStorage.storeUnits->empty(); }

// The boss camera is a fallback for when the game manager has none, and it is asked for only
// during a boss stage with the link set. Callers must handle null.
platform::Camera* LessonCamera() {
    if (auto* camera = GameManager::Camera.get()) return camera;
    if (Keldrath_Game::MergeLinks::BossStageNow() && Template::Managers::UIManager::Links.bossCamera)
        return Template::Managers::UIManager::Links.bossCamera();
    return nullptr;
}

}  // namespace

void StorageTutor::StartObject() {
    // The merge screen may have begun before this start step: its stage change is not waited for then.
    if (GameManager::GameStage == GameStage::StartWait) {
        Arm();
        return;
    }
    // The id check keeps a repeated start step from subscribing twice.
    if (!stageListener_) stageListener_ = GameManager::OnChangeGameState.Add(this, &StorageTutor::OnStage);
}

void StorageTutor::OnStage(GameStage stage) {
    if (stage != GameStage::StartWait) return;
    // The subscription has done its work once the wait stage arrives, so later stage changes no
    // longer reach this object.
    StopStages();
    Arm();
}

void StorageTutor::Arm() {
    if (armed_) return;
    // Nothing sets this back, so one tutor starts its wait at most once however often the stage
    // returns.
    armed_ = true;
    if (auto* locker = canvasLocker.get()) locker->gameObject().SetActive(false);
    StartCoroutine(WaitForInstances());
}

platform::Routine StorageTutor::WaitForInstances() {
    while (!RecordReady()) co_await platform::NextFrame();
    Merger* board = Merger::Instance.get();
    auto& record = SaveLoad::Instance->currentSaveData;
    // With one nation open, or with the lesson already recorded, the routine ends here and leaves
    // no listener behind.
    if (board->OpenedNationsCount() < kNations || record->isStorageTutorialComplete) co_return;
    board_ = board;
    // An empty storage defers the decision: OnUnitInStorage takes over at the next arrival.
    if (StorageEmpty(*board)) {
        storedListener_ = board->OnAddToStorage.Add(this, &StorageTutor::OnUnitInStorage);
        co_return;
    }
    // Without an archer on the board there is none to merge with: nothing to teach yet.
    ArrowmanData* minMan = GetMinLevelMan();
    if (!minMan) co_return;
    const SaveLoad::UnitRef& first = board->unitStorage.storeUnits->front();
    // Only the front stored archer is compared, and both level and nation must match. A level 2
    // archer against a lowest board archer of level 1 falls through and the lesson is marked as
    // done.
    if (first && first->level == minMan->level && first->nation == minMan->nation) {
        Start(minMan);
        co_return;
    }
    MarkComplete();
}

void StorageTutor::OnUnitInStorage() {
    // Once per level: a later arrival is left as it came.
    StopStored();
    Merger* board = board_.get();
    if (!board || StorageEmpty(*board)) return;
    ArrowmanData* minMan = GetMinLevelMan();
    if (!minMan) return;
    // The last entry of the list is taken as the archer that has just arrived.
    const SaveLoad::UnitRef& arrival = board->unitStorage.storeUnits->back();
    if (!arrival) return;
    // A granted archer above the board's lowest is never lowered: it cannot
    // teach the merge, as a stored archer that does not match.
    if (arrival->level > minMan->level) {
        MarkComplete();
        return;
    }
    // The stored archer is changed to match its partner, so the merge the hand shows can work.
    // With board levels 3, 2 and 5 the lowest is 2: an arrival of level 1 or 2 becomes level 2
    // with that archer's nation, while one of level 4 has already left above.
    arrival->level = minMan->level;
    arrival->nation = minMan->nation;
    if (auto* save = SaveLoad::Instance.get()) save->Save();
    Start(minMan);
}

ArrowmanData* StorageTutor::GetMinLevelMan() {
    Merger* board = Merger::Instance.get();
    if (!board) return nullptr;
    ArrowmanData* lowest = nullptr;
    // Empty cells are skipped, and the strict comparison keeps the earlier archer on a tie: levels
    // 3, 1, 1 give the second one.
    for (const auto& unit : board->unitPoses)
        if (ArrowmanData* u = unit.get(); u && (!lowest || u->level < lowest->level)) lowest = u;
    return lowest;
}

void StorageTutor::Start(ArrowmanData* minLevelMan) {
    const bool boss = Keldrath_Game::MergeLinks::BossStageNow().has_value();
    const BossIntro intro = boss && CurrentBossIntro ? CurrentBossIntro() : BossIntro{};
    // The lesson waits only for an intro that has an end event and is not over yet; otherwise it
    // begins at once.
    if (boss && intro.ended && !intro.over) {
        // An invisible layer keeps the board still until the intro ends.
        if (auto* locker = canvasLocker.get()) locker->gameObject().SetActive(true);
        if (auto* back = background.get()) back->SetAlpha(0);
        // Clears an earlier intro subscription before its event, owner and id are overwritten
        // below, since it could not be removed afterwards.
        StopBossIntro();
        waitingMan_ = minLevelMan;
        introEvent_ = intro.ended;
        introOwner_ = intro.owner;
        introListener_ = intro.ended->Add(this, [this] {
            StopBossIntro();
            StartCoroutine(TutorialAnimations(waitingMan_));
        });
        return;
    }
    StartCoroutine(TutorialAnimations(minLevelMan));
}

// Listening stops even when there is no record to write to.
void StorageTutor::MarkComplete() {
    StopStored();
    SaveLoad* save = SaveLoad::Instance.get();
    if (!save || !save->currentSaveData) return;
    save->currentSaveData->isStorageTutorialComplete = true;
    save->Save();
}

void StorageTutor::GiveButtonItsLayer() {
    platform::GameObject* button = storageButton.get();
    platform::Canvas* locker = canvasLocker.get();
    if (!button) return;
    platform::Canvas* canvas = button->GetComponent<platform::Canvas>();
    // The button's former state is noted before anything is changed, because TakeButtonLayerBack
    // relies on it to restore or destroy.
    addedCanvas_ = !canvas;
    if (!canvas) canvas = button->AddComponent<platform::Canvas>();
    hadOverride_ = canvas->overrideSorting;
    hadSorting_ = canvas->sortingOrder;
    canvas->overrideSorting = true;
    // One above the locker lifts the button over the dimming: a locker at order 10 gives 11, and
    // no locker gives 1.
    canvas->sortingOrder = (locker ? locker->sortingOrder : 0) + 1;
    storageButtonCanvas = canvas;
    platform::GraphicRaycaster* ray = button->GetComponent<platform::GraphicRaycaster>();
    addedRaycaster_ = !ray;
    if (!ray) ray = button->AddComponent<platform::GraphicRaycaster>();
    raycaster = ray;
}

void StorageTutor::TakeButtonLayerBack() {
    // Only what the lesson added goes; a canvas the button had keeps its own sorting.
    if (auto* ray = raycaster.get(); ray && addedRaycaster_) world().DestroyImmediate(ray);
    if (auto* canvas = storageButtonCanvas.get()) {
        if (addedCanvas_) {
            world().DestroyImmediate(canvas);
        } else {
            canvas->overrideSorting = hadOverride_;
            canvas->sortingOrder = hadSorting_;
        }
    }
    // Clearing the references and flags leaves a second call with nothing to undo.
    raycaster = nullptr;
    storageButtonCanvas = nullptr;
    addedCanvas_ = addedRaycaster_ = false;
}

platform::Routine StorageTutor::TutorialAnimations(platform::Ref<ArrowmanData> minLevelMan) {
    while (!Merger::Instance) co_await platform::NextFrame();
    // From here on OnDestroy has to run the full EndTutorial; while an intro is awaited this is
    // still false.
    running_ = true;
    isStorageOpened = false;
    if (auto* window = mergerWindow.get(); window && !closeListener_) {
        // The window is remembered separately so that the listener is later removed from the same
        // window it was added to.
        closeWindow_ = window;
        closeListener_ = window->OnClose.Add(this, &StorageTutor::EndTutorial);
    }
    if (auto* locker = canvasLocker.get()) locker->gameObject().SetActive(true);
    GiveButtonItsLayer();
    if (auto* back = background.get()) platform::FadeImage(*back, kDimAlpha, kFadeTime).SetLink(gameObject());
    if (auto* finger = tapFinger.get(); finger && storageButton) {
        finger->transform().SetParent(&storageButton->transform(), false);
        finger->transform().SetLocalPosition({});
        finger->SetActive(true);
    }
    // The window stays disabled during the lesson, and the loops below set the board's mode
    // themselves until EndTutorial enables it again.
    if (auto* window = mergerWindow.get()) window->SetEnabled(false);
    if (auto* button = storageButton ? storageButton->GetComponent<platform::Button>() : nullptr; button && !clickListener_)
        clickListener_ = button->onClick.AddListener(this, &StorageTutor::StorageClick);

    while (!isStorageOpened) {
        // Set again each frame, so a mode change made elsewhere does not last while the tap is
        // awaited.
        if (Merger* board = Merger::Instance.get()) board->SetMergerMode(Merger::EMergerMode::DragLocked);
        co_await platform::NextFrame();
    }
    if (auto* finger = tapFinger.get()) finger->SetActive(false);
    if (auto* back = background.get()) platform::FadeImage(*back, 0, kFadeTime).SetLink(gameObject());
    // The locker stays active until the fade is over, or the dimming would vanish at once. The
    // second hand follows 0.2 + 1 = 1.2 seconds after the click.
    co_await platform::WaitSeconds(kFadeTime);
    if (auto* locker = canvasLocker.get()) locker->gameObject().SetActive(false);
    if (auto* close = storageCloseButton.get()) close->SetActive(true);
    co_await platform::WaitSeconds(kAfterOpen);

    StartCoroutine(AnimateHand(minLevelMan));
    for (;;) {
        Merger* board = Merger::Instance.get();
        UI::MergerStorageWindow* window = mergerWindow.get();
        // The lesson ends when the storage runs empty or the window closes; a drag that leaves
        // archers stored keeps it going.
        if (!board || !window || StorageEmpty(*board) || !window->IsShowed()) break;
        board->SetMergerMode(Merger::EMergerMode::DragLocked);
        // The hand gives way while the player is dragging an archer and returns if the drag ends
        // without emptying the storage.
        if (auto* finger = movingFinger.get()) finger->gameObject().SetActive(!window->DraggedUnit());
        co_await platform::NextFrame();
    }
    // The storage mode is handed back only while the window is still open.
    if (UI::MergerStorageWindow* window = mergerWindow.get(); window && window->IsShowed())
        if (Merger* board = Merger::Instance.get()) board->SetMergerMode(Merger::EMergerMode::Storage);
    EndTutorial();
}

platform::Routine StorageTutor::AnimateHand(platform::Ref<ArrowmanData> minLevelMan) {
    platform::Transform* finger = movingFinger.get();
    platform::Image* image = finger ? finger->gameObject().GetComponentInChildren<platform::Image>(true) : nullptr;
    if (!minLevelMan || !image) co_return;
    finger->gameObject().SetActive(true);
    if (!LessonCamera()) co_return;
    while (!Merger::Instance) co_await platform::NextFrame();
    if (!Merger::Instance->unitStorage.storeUnits || !mergerWindow) co_return;
    const platform::Ref<platform::Image> picture(image);
    for (;;) {
        Merger* board = Merger::Instance.get();
        UI::MergerStorageWindow* window = mergerWindow.get();
        platform::Transform* hand = movingFinger.get();
        platform::Camera* camera = LessonCamera();
        // Everything is looked up again on each pass, since any of it may have gone during the
        // waits.
        if (!board || !window || !hand || !picture || !minLevelMan || !camera || StorageEmpty(*board)) break;
        if (UI::MergerStorageButton* item = window->FirstUnit()) hand->SetPosition(item->transform().position());
        picture->SetAlpha(0);
        platform::FadeImage(*picture, 1, kFadeTime).SetLink(gameObject());
        // The target is read once per pass and its depth dropped: a screen point of (540, 960, 12)
        // becomes (540, 960, 0). A pass takes 2 seconds, one of movement and one of pause, with
        // the fade-out at the start of the pause.
        const platform::Vector3 to = camera->WorldToScreenPoint(minLevelMan->transform().position());
        platform::Tween::Move(*hand, {to.x, to.y, 0}, kHandMove).SetLink(gameObject());
        co_await platform::WaitSeconds(kHandMove);
        if (picture) platform::FadeImage(*picture, 0, kFadeTime).SetLink(gameObject());
        co_await platform::WaitSeconds(kHandPause);
    }
    if (auto* hand = movingFinger.get()) hand->gameObject().SetActive(false);
}

void StorageTutor::StorageClick() { isStorageOpened = true; }

void StorageTutor::EndTutorial() {
    running_ = false;
    // Routines stop before the hands are hidden, so the lesson loop cannot show the moving hand
    // again.
    StopAllCoroutines();
    StopBossIntro();
    if (auto* hand = movingFinger.get()) hand->gameObject().SetActive(false);
    if (auto* finger = tapFinger.get()) finger->SetActive(false);
    if (auto* locker = canvasLocker.get()) locker->gameObject().SetActive(false);
    TakeButtonLayerBack();
    StopStored();
    if (auto* window = closeWindow_.get(); window && closeListener_) window->OnClose.Remove(closeListener_);
    closeListener_ = 0;
    closeWindow_ = nullptr;
    if (auto* button = storageButton ? storageButton->GetComponent<platform::Button>() : nullptr; button && clickListener_)
        button->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
    // The window switches the board's drag lock itself again.
    if (auto* window = mergerWindow.get()) window->SetEnabled(true);
}

void StorageTutor::StopStages() {
    if (stageListener_) GameManager::OnChangeGameState.Remove(stageListener_);
    stageListener_ = 0;
}

void StorageTutor::StopStored() {
    if (Merger* board = board_.get(); board && storedListener_) board->OnAddToStorage.Remove(storedListener_);
    storedListener_ = 0;
}

void StorageTutor::StopBossIntro() {
    // The event is a raw pointer into its owner, so it is touched only while the owner reference
    // is still alive.
    if (introEvent_ && introOwner_ && introListener_) introEvent_->Remove(introListener_);
    introEvent_ = nullptr;
    introOwner_ = nullptr;
    introListener_ = 0;
}

void StorageTutor::OnDisable() { StopStages(); }

void StorageTutor::OnDestroy() {
    StopStages();
    // The calls after this one cover a lesson that never began, such as one still waiting for an
    // archer or an intro.
    if (running_) EndTutorial();
    StopStored();
    StopBossIntro();
    if (auto* window = closeWindow_.get(); window && closeListener_) window->OnClose.Remove(closeListener_);
    closeListener_ = 0;
}

}  // namespace Tutorials

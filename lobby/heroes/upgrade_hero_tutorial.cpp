/*
 * Runs the lesson that leads the player from the battle tab to a hero's upgrade button.
 * StartObject starts a wait for the lobby, which then listens for the chest opener closing;
 * CheckUnitForUpgrade begins the lesson once a hero can be upgraded. Sequence walks through the
 * steps as a coroutine, moving the hand and holding back other controls. StopTutorial gives those
 * controls back, and each way out of Sequence goes through it, as does OnDestroy in mid-lesson.
 */
#include "lobby/heroes/upgrade_hero_tutorial.h"

#include "framework/levels/levels_regions_data.h"
#include "level_ui/counters/ui_counters_widget.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/heroes/lobby_hero_viewer.h"
#include "lobby/heroes/lobby_hero_viewer_ui.h"
#include "lobby/heroes/ui_heroes_window.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "lobby/ui/ui_tabs_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// The flag is static and outlives each tutorial object, so it needs a reset of its own.
KELDRATH_STATIC_RESET(UpgradeHeroTutorial) { UpgradeHeroTutorial::isFirstEnter = false; }

namespace {

using Keldrath_Game::UI::UIBottomPanel;

HeroesView::Lobby_HeroViewer* Viewer() { return HeroesView::Lobby_HeroViewer::Instance.get(); }

void BackButton(bool on) {
    if (auto* viewer = Viewer())
        if (auto* ui = viewer->UI()) ui->DisableBackButton(on);
}

}  // namespace

// A missing bar counts as not being on the magic tab.
bool UpgradeHeroTutorial::MagicTabActive() {
    const UIBottomPanel* bar = UIBottomPanel::Instance.get();
    return bar && bar->ActiveTabIndex() == UIBottomPanel::MAGIC_INDEX;
}

void UpgradeHeroTutorial::StartObject() {
    if (!isFirstEnter) {
        // The launch's first level: the lesson waits for a chest reveal to close.
        isFirstEnter = true;
        StartCoroutine(WaitForLobby(false));
        return;
    }
    // On later starts a region selection means no lesson; otherwise the heroes are checked as soon
    // as the lobby is ready.
    if (RegionSelect()) return;
    StartCoroutine(WaitForLobby(true));
}

// The roster is read only once its manager exists, and the reveal is
// listened to only once the lobby's hub has it.
platform::Routine UpgradeHeroTutorial::WaitForLobby(bool checkAtOnce) {
    while (!Lobby::Lobby_Manager::IsLoaded() || !Heroes::HeroesManager::Instance) co_await platform::NextFrame();
    // A lesson already seen needs no listener.
    if (Heroes::HeroesManager::Instance->IsTutorialViewed()) co_return;
    Lobby::Lobby_ChestOpener* opener = nullptr;
    // The hub and its opener may appear on different frames, so both are asked for again on each
    // one.
    for (;;) {
        if (Lobby::Lobby_UIManager* hub = Lobby::Lobby_Manager::LobbyUIManager()) opener = hub->ChestOpener();
        if (opener) break;
        co_await platform::NextFrame();
    }
    // Drops an earlier listener first, so closedListener_ stands for the only one.
    Unlisten();
    opener_ = opener;
    closedListener_ = opener->OnChestOpenerClosed.Add(this, [this] { CheckUnitForUpgrade(); });
    if (checkAtOnce) CheckUnitForUpgrade();
}

// May be called with nothing listened to: opener_ is then null and only the fields are reset.
void UpgradeHeroTutorial::Unlisten() {
    if (auto* opener = opener_.get()) opener->OnChestOpenerClosed.Remove(closedListener_);
    opener_ = nullptr;
    closedListener_ = 0;
}

void UpgradeHeroTutorial::CheckUnitForUpgrade() {
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    // The chest opener can close many times, so a running lesson and a lesson already seen are
    // both turned away here.
    if (running_ || !heroes || heroes->IsTutorialViewed() || !heroes->IsCanUpgradeHero()) return;
    // The lesson starts from the battle tab with windows closed, because its first step waits for
    // the magic tab to be opened.
    if (UIBottomPanel* bar = UIBottomPanel::Instance.get()) bar->TabPressed(UIBottomPanel::BATTLE_INDEX);
    if (Lobby::Lobby_UIManager* hub = Lobby::Lobby_Manager::LobbyUIManager()) hub->CloseAllWindows();
    OnInited();
}

void UpgradeHeroTutorial::OnInited() {
    TapTutor::OnInited();
    Unlisten();
    // Marked as seen at the start, not the end, so a lesson broken off halfway is not begun again
    // by CheckUnitForUpgrade.
    if (Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get()) heroes->TutorialViewed();
    running_ = true;
    StartCoroutine(Sequence());
}

// Fills in only the references that are still unset, so those already given are kept.
void UpgradeHeroTutorial::FindLobbySide() {
    if (!heroesWindow) heroesWindow = world().FindObjectOfType<SuperWeapons::UIHeroesWindow>(true);
    SuperWeapons::UIHeroesWindow* page = heroesWindow.get();
    if (!page) return;
    if (!heroesTab) heroesTab = &page->gameObject();
    ::UI::UITabsController* strip = page->tabs.get();
    // A heroes button or a list of tabs that is already there stops the scan, so a second call
    // cannot add the same tabs twice.
    if (!strip || heroesButton || !weaponTabs.empty()) return;
    platform::Transform& holder = strip->transform();
    for (int i = 0; i < holder.childCount(); ++i) {
        platform::GameObject& child = holder.GetChild(i).gameObject();
        if (!child.GetComponent<platform::Button>()) continue;
        weaponTabs.emplace_back(&child);
        if (child.name == heroesButtonName) heroesButton = child.GetComponent<platform::RectTransform>();
    }
}

void UpgradeHeroTutorial::PointAt(platform::RectTransform* target) {
    handTarget_ = target;
    if (!hand) return;
    // The hand is moved before it is shown, so it does not appear at its last place. A null target
    // hides it.
    FollowTarget();
    hand->SetActive(target != nullptr);
}

// Called on each frame of the waits, so the hand stays on a target that moves.
void UpgradeHeroTutorial::FollowTarget() {
    if (hand && handTarget_) hand->transform().SetPosition(handTarget_->transform().position());
}

void UpgradeHeroTutorial::FadeBackground(float alpha, float duration, bool hideAfter) {
    platform::Image* dim = background.get();
    if (!dim) return;
    // An earlier fade may still be running on this image, and two of them would pull its alpha in
    // different directions.
    platform::Tween::Kill(dim);
    auto tween = platform::FadeImage(*dim, alpha, duration).SetLink(gameObject());
    if (!hideAfter) return;
    // The image may be gone by the time the fade completes, so the callback tests a Ref.
    const platform::Ref<platform::Image> ref(dim);
    tween.OnComplete([ref] {
        if (ref) ref->gameObject().SetActive(false);
    });
}

platform::Routine UpgradeHeroTutorial::Sequence() {
    FindLobbySide();
    // A canvas nested in the level's sorts only among the level's screens:
    // on its own the hand lies over the hero viewer as well.
    if (handLayer && handLayer->transform().parent()) handLayer->transform().SetParent(nullptr, false);
    if (optionsButton) optionsButton->SetInteractable(false);
    ShowWindow(true);
    if (caption) caption->SetActive(true);
    if (platform::Image* dim = background.get()) {
        dim->gameObject().SetActive(true);
        // Switched on fully transparent; the fade to kDimAlpha starts after the pause.
        dim->SetAlpha(0);
    }
    PointAt(nullptr);
    co_await platform::WaitSeconds(kPause);

    FadeBackground(kDimAlpha, kDimIn, false);
    // Tells StopTutorial that the canvases were raised, so an end before this point does not lower
    // them.
    lifted_ = true;
    for (auto& c : bottomPanelCanvas)
        if (c) c->sortingOrder += kLift;
    // The buttons draw and take presses over the dimming on canvases of their own.
    const int over = bottomPanelCanvas.empty() || !bottomPanelCanvas.front() ? kLift
                                                                              : bottomPanelCanvas.front()->sortingOrder + 1;
    // The buttons go one above the first raised canvas: if it now sorts at 105, they sort at 106.
    // Without such a canvas they take kLift itself.
    for (auto* list : {&bottomPanelButtons, &weaponTabs})
        for (auto& b : *list) {
            // A button with a canvas of its own is left as it is and not recorded, so StopTutorial
            // destroys only what was added here. It also means a button found in both lists is
            // handled once.
            if (!b || b->GetComponent<platform::Canvas>()) continue;
            auto* canvas = b->AddComponent<platform::Canvas>();
            canvas->overrideSorting = true;
            canvas->sortingOrder = over;
            added_.emplace_back(canvas);
            added_.emplace_back(b->AddComponent<platform::GraphicRaycaster>());
        }
    co_await platform::NextFrame();
    if (countersWidget) countersWidget->SetPlusButtonsStateManual(false);
    co_await platform::NextFrame();

    // The magic tab.
    PointAt(magicButton.get());
    // Leaving the magic tab ends the lesson only in the later waits; this one lasts until the tab
    // is opened.
    while (!MagicTabActive()) {
        FollowTarget();
        co_await platform::NextFrame();
    }
    PointAt(nullptr);
    // The dimming goes once the tab is open, and its object is switched off when the fade
    // completes.
    FadeBackground(0, kDimOut, true);
    co_await platform::WaitSeconds(kPause);

    // The heroes page; a bar that leaves the magic tab ends the lesson.
    PointAt(heroesButton.get());
    while (!(heroesTab && heroesTab->activeInHierarchy())) {
        if (!MagicTabActive()) {
            StopTutorial();
            co_return;
        }
        FollowTarget();
        co_await platform::NextFrame();
    }
    PointAt(nullptr);
    if (hand) {
        platform::Transform& h = hand->transform();
        // Multiplied onto the present rotation, so the turn is added to the hand's own angle.
        h.SetLocalRotation(h.localRotation() * platform::Quaternion::Euler({0, 0, kHandTurn}));
    }
    // A hero's button opens nothing until the viewer's scene has loaded: the
    // lesson waits for it as the hub does, and ends without it.
    for (int frame = 0; frame < kViewerWait && !Viewer(); ++frame) co_await platform::NextFrame();
    // The search also closes the buttons of heroes that cannot be upgraded, so it runs only when
    // the viewer is there to open. Null covers a missing page, a missing viewer and a roster with
    // nothing to upgrade.
    platform::RectTransform* heroButton =
        heroesWindow && Viewer() ? heroesWindow->GetHeroesItemForUpgrade() : nullptr;
    if (!heroButton) {
        StopTutorial();
        co_return;
    }
    PointAt(heroButton);

    // The viewer.
    while (!(Viewer() && Viewer()->IsHeroViewActive())) {
        // Tested on each frame, so a player who goes to another tab is not left with closed
        // buttons.
        if (!MagicTabActive()) {
            StopTutorial();
            co_return;
        }
        FollowTarget();
        co_await platform::NextFrame();
    }
    // Remembered before the upgrade button is pointed out, so the wait below can tell when a level
    // is gained.
    const int level = Viewer()->GetSelectedHeroLevel();
    if (caption) caption->SetActive(false);
    PointAt(nullptr);
    co_await platform::NextFrame();

    // Its upgrade button, with the way back closed until the level changes. A
    // hero that can no longer go up (or a viewer gone) ends the lesson too:
    // the back button must not stay closed over a hidden upgrade button.
    const auto canUpgrade = [] {
        // Looked up on each call, since the viewer or the manager may go between two frames.
        HeroesView::Lobby_HeroViewer* viewer = Viewer();
        Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
        return viewer && viewer->IsHeroViewActive() && heroes && viewer->heroData &&
               Heroes::HeroesManager::IsCanUpgradeHeroData(*viewer->heroData,
                                                           heroes->GetSavedHeroData(viewer->heroData->id));
    };
    if (canUpgrade()) {
        PointAt(Viewer()->UI() ? Viewer()->UI()->UpgradeButtonRect() : nullptr);
        BackButton(false);
        // From a remembered level of 2, the press that makes it 3 ends the wait, even if the
        // experience would allow another level.
        while (Viewer() && Viewer()->GetSelectedHeroLevel() == level && canUpgrade()) {
            FollowTarget();
            co_await platform::NextFrame();
        }
    }
    PointAt(nullptr);
    StopTutorial();
}

// Undoes whatever the lesson had reached: lifted_ and added_ tell which canvas changes were made,
// and the other controls are simply set back to their open state.
void UpgradeHeroTutorial::StopTutorial() {
    if (lifted_) {
        lifted_ = false;
        // The lift is subtracted instead of a stored order being restored: a canvas raised from 3
        // by a kLift of 100 goes from 103 back to 3, and a change made meanwhile is kept.
        for (auto& c : bottomPanelCanvas)
            if (c) c->sortingOrder -= kLift;
    }
    for (auto& c : added_)
        if (c) platform::Destroy(c.get());
    added_.clear();
    // Reopens the hero buttons closed by GetHeroesItemForUpgrade.
    if (heroesWindow) heroesWindow->EnableButtons();
    BackButton(true);
    if (countersWidget) countersWidget->SetPlusButtonsStateManual(true);
    if (optionsButton) optionsButton->SetInteractable(true);
    PointAt(nullptr);
    if (background) background->gameObject().SetActive(false);
    ShowWindow(false);
    running_ = false;
}

void UpgradeHeroTutorial::OnDestroy() {
    Unlisten();
    // Without this, a level torn down in mid-lesson would leave the hero buttons and the viewer's
    // back button closed.
    if (running_) StopTutorial();
    // Sequence may have taken the hand's layer out of its parent, so it no longer goes when that
    // parent is destroyed.
    if (handLayer && !handLayer->transform().parent()) platform::Destroy(handLayer.get());
    TapTutor::OnDestroy();
}

}  // namespace UI

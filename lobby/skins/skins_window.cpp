/*
 * Switches the tab between the build controls and the skins grid, and ties it to a tower view that
 * lives in another scene. Start requests that scene; OnShow prepares the viewer and the grid, then
 * ShowView connects the view or leaves WaitForView to do it once the scene is there. shown_ tells
 * late work whether the tab is still open. ChangeState does all the switching and sliding, and
 * OnHide uses it to return to the build state.
 */
#include "lobby/skins/skins_window.h"

#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/skin_view_manager.h"
#include "lobby/skins/skins_build.h"
#include "lobby/skins/skins_viewer.h"
#include "lobby/skins/ui_skins_dawer.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"

namespace Keldrath_Game::UI::Skins {

namespace {
constexpr float kSlide = 0.2f;
}

BastionSkinsManager* SkinsWindow::Manager() {
    // The skins go with each level scene.
    if (!manager) manager = BastionSkinsManager::Instance;
    return manager.get();
}

void SkinsWindow::Awake() {
    if (!raycaster) raycaster = gameObject().GetComponentInParent<platform::GraphicRaycaster>();
}

void SkinsWindow::Start() {
    platform::SceneManager& scenes = world().scenes();
    const std::string view(kViewScene);
    if (scenes.Exists(view) && !scenes.IsLoaded(view)) (void)scenes.LoadSceneAsync(view, platform::LoadSceneMode::Additive);
    ChangeState(WindowState::Build, false);
}

void SkinsWindow::OnDestroy() {
    // Reads Instance and not GetInstance, so no search runs during teardown. With the callback
    // cleared, the viewer counts itself as shown.
    if (SkinsViewer* viewer = SkinsViewer::Instance.get()) viewer->windowShown = nullptr;
}

void SkinsWindow::ChangeState(WindowState state, bool /*windowOnly*/) {
    windowState = state;
    // Other values are stored but leave the layout as it is.
    if (state != WindowState::Build && state != WindowState::SkinSelect) return;
    const bool grid = state == WindowState::SkinSelect;
    if (grid)
        if (SkinsBuild* b = build.get()) b->LetGo();
    if (platform::GameObject* body = gridBody.get()) body->SetActive(grid);
    if (platform::GameObject* body = buildBody.get()) body->SetActive(!grid);
    if (platform::RectTransform* rect = skinsRect.get()) {
        // The slide can outlast the rectangle, so the setter holds a Ref and checks it at each
        // step.
        const platform::Ref<platform::RectTransform> ref(rect);
        platform::Tween::Kill(rect);
        // Starts from the present height, so a toggle in mid-slide doesn't jump: caught at -386
        // while opening, the grid goes back to -772 from there.
        platform::Tween::Float(rect->anchoredPosition().y, grid ? kGridShown : kGridHidden, kSlide, [ref](float y) {
            if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
        }).SetTarget(rect);
    }
    if (platform::Transform* a = arrow.get()) {
        platform::Tween::Kill(a);
        platform::Tween::LocalRotate(*a, {0, 0, grid ? 180.0f : 0.0f}, kSlide).SetTarget(a);
    }
}

void SkinsWindow::StateToggle() {
    ChangeState(windowState == WindowState::Build ? WindowState::SkinSelect : WindowState::Build);
}

void SkinsWindow::ChangeSkin(int skinID) {
    BastionSkinsManager* skins = Manager();
    // Before the level's skins are there a press changes nothing.
    if (!skins) return;
    // The choice comes first because UpdateSelect marks the card whose ID equals CurrentSkin.
    skins->ChooseSkin(skinID);
    if (auto* view = SkinsView::SkinViewManager::Instance.get()) view->GenerateSkin();
    if (UISkinsDawer* grid = drawer.get()) grid->UpdateSelect();
}

void SkinsWindow::UnloadScene() {
    platform::SceneManager& scenes = world().scenes();
    if (scenes.IsLoaded(kViewScene)) (void)scenes.UnloadSceneAsync(kViewScene);
}

void SkinsWindow::OnShow() {
    // Set before Init, whose routine waits on windowShown and so on this flag.
    shown_ = true;
    if (SkinsViewer* viewer = SkinsViewer::GetInstance()) {
        // The callback may be called after the window is gone; the Ref then makes it answer false.
        const platform::Ref<SkinsWindow> self(this);
        viewer->windowShown = [self] { return self && self->Shown(); };
        viewer->Init();
    }
    if (UISkinsDawer* grid = drawer.get()) grid->Redraw();
    ShowView();
}

void SkinsWindow::ShowView() {
    SkinsView::SkinViewManager* view = SkinsView::SkinViewManager::Instance.get();
    if (!view) {
        // Showing, hiding and showing again before the scene arrives must leave one waiting
        // routine, not two.
        if (!waiting_) {
            waiting_ = true;
            StartCoroutine(WaitForView());
        }
        return;
    }
    view->SetCameraActive(true);
    view->SetGraphicRaycaster(raycaster.get());
    if (SkinsBuild* b = build.get()) b->Listen();
    view->GenerateSkin();
}

platform::Routine SkinsWindow::WaitForView() {
    co_await platform::WaitUntil([] { return static_cast<bool>(SkinsView::SkinViewManager::Instance); });
    // Cleared before ShowView, which may have to start a new wait if the view is gone again.
    waiting_ = false;
    if (shown_) ShowView();
}

void SkinsWindow::OnHide() {
    // A wait still pending finds this false and leaves the view's camera alone.
    shown_ = false;
    if (auto* view = SkinsView::SkinViewManager::Instance.get()) view->SetCameraActive(false);
    ChangeState(WindowState::Build);
}

}  // namespace Keldrath_Game::UI::Skins

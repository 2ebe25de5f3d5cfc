/*
 * Shows a won item over the screen and removes itself when done. Init cuts the object loose from
 * its scene and starts a coroutine, which waits for the lobby and its tab bar before fading and
 * shrinking the parts. The static current_ points to the latest reveal, and IsAnimated answers for
 * that one only.
 */
#include "arena/view/get_arena_item_chest_animate_window.h"

#include "arena/view/arena_view_leaderboard_item.h"
#include "framework/config/arena_item_object.h"
#include "lobby/lobby_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"
#include "platform/ui/text.h"

namespace UI {

KELDRATH_STATIC_RESET(GetArenaItemChestAnimateWindow) { GetArenaItemChestAnimateWindow::ResetCurrent(); }

void GetArenaItemChestAnimateWindow::Init(const Arena::ArenaItemObject& item) {
    // Detached first, so that it no longer goes down with its parent when the scene unloads.
    transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());
    shown_ = true;
    current_ = this;
    if (icon) icon->color = ArenaView::ArenaViewLeaderboardItem::PictureColor(item.Icon());
    if (text) text->SetText(item.ItemName());
    gameObject().SetActive(true);
    if (animation && !startAnimation.empty()) (void)animation->Play(startAnimation);
    StartCoroutine(Reveal());
}

platform::Routine GetArenaItemChestAnimateWindow::Reveal() {
    while (!Keldrath_Game::UI::UIBottomPanel::Instance || !Lobby::Lobby_Manager::LobbyScene())
        co_await platform::NextFrame();
    co_await platform::WaitSeconds(1.0f);
    if (text) {
        const platform::Ref<platform::Text> ref(text.get());
        platform::Tween::Float(text->color.a, 0.0f, 0.2f, [ref](float a) {
            if (ref) ref->color.a = a;
        }).SetLink(gameObject());
    }
    // The shrink lasts 2.3 seconds but the object goes about 2.2 seconds after it starts; the
    // picture's fade hides the cut.
    if (icon) platform::Tween::Scale(icon->transform(), 0.1f, 2.3f).SetLink(icon->gameObject());
    if (background) {
        const platform::Ref<platform::Image> ref(background.get());
        platform::FadeImage(*background, 0.0f, 0.2f).OnComplete([ref] {
            if (ref) ref->SetEnabled(false);
        });
    }
    co_await platform::WaitSeconds(2.0f);
    if (icon) (void)platform::FadeImage(*icon, 0.0f, 0.2f);
    // IsAnimated turns false as the last fade begins, about 0.2 seconds before the object is
    // destroyed.
    shown_ = false;
    co_await platform::WaitSeconds(0.2f);
    // Gone at its end: a reveal per won item would otherwise pile up for the session.
    platform::Destroy(&gameObject());
}

void GetArenaItemChestAnimateWindow::OnDestroy() {
    shown_ = false;
    // A newer reveal may already have taken current_, and it must not be cleared by an older one.
    if (current_.get() == this) current_ = nullptr;
}

}  // namespace UI

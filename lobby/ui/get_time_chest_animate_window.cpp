/*
 * Runs a pop-up that has to survive a scene change. Init fills it, moves it out of the level and
 * starts Fly, which waits a bounded time for the lobby's marker, then sends the icon there while
 * text and background fade. Both ways out of Fly go through End, which destroys the object.
 * IsAnimated reads the shared current_, so Init sets it and OnDestroy clears it.
 */
#include "lobby/ui/get_time_chest_animate_window.h"

#include "lobby/chest/lobby_ui_time_chests_window.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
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

KELDRATH_STATIC_RESET(GetTimeChestAnimateWindow) { GetTimeChestAnimateWindow::ResetCurrent(); }

void GetTimeChestAnimateWindow::Init(const Lobby::Lobby_ChestSO& chest, const Lobby::Lobby_LobbyDataSO& lobbyData) {
    // Detached first, so that destroying the old parent with its level does not take the pop-up
    // along.
    transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());
    shown_ = true;
    current_ = this;
    const auto [sprite, caption] = lobbyData.GetChestData(chest.chestType);
    if (icon) icon->sprite = sprite;
    if (text) text->SetText("+1 " + caption);
    gameObject().SetActive(true);
    if (animation && !startAnimation.empty()) (void)animation->Play(startAnimation);
    StartCoroutine(Fly());
}

platform::Routine GetTimeChestAnimateWindow::Fly() {
    float waited = 0;
    while (!Lobby::Lobby_ShowAfterLevelBoss::Instance) {
        if (waited >= kMarkerWait) {
            End();
            co_return;
        }
        // Unscaled time keeps the wait bounded even while the game's time stands still.
        waited += world().time().unscaledDeltaTime;
        co_await platform::NextFrame();
    }
    co_await platform::WaitSeconds(1.0f);
    // Read again after the second's wait, as the marker may have gone meanwhile; without it the
    // icon stays in place and only fades.
    Lobby::Lobby_ShowAfterLevelBoss* marker = Lobby::Lobby_ShowAfterLevelBoss::Instance.get();
    if (text) {
        const platform::Ref<platform::Text> ref(text.get());
        platform::Tween::Float(text->color.a, 0.0f, 0.2f, [ref](float a) {
            if (ref) ref->color.a = a;
        }).SetLink(gameObject());
    }
    if (icon && marker) {
        platform::Transform& t = icon->transform();
        platform::Tween::Move(t, marker->transform().position(), 2.0f)
            .SetEase(platform::Ease::InBack)
            .SetTarget(&t)
            .SetLink(icon->gameObject());
        platform::Tween::Scale(t, 0.1f, 2.3f).SetLink(icon->gameObject());
    }
    if (background) (void)platform::FadeImage(*background, 0.0f, 0.2f);
    co_await platform::WaitSeconds(2.0f);
    if (icon) (void)platform::FadeImage(*icon, 0.0f, 0.2f);
    // Cleared 0.2 seconds before End, so IsAnimated is already false during the icon's last fade.
    shown_ = false;
    if (background) background->SetEnabled(false);
    co_await platform::WaitSeconds(0.2f);
    End();
}

void GetTimeChestAnimateWindow::End() {
    shown_ = false;
    platform::Destroy(&gameObject());
}

void GetTimeChestAnimateWindow::OnDestroy() {
    shown_ = false;
    // A later pop-up may have taken current_ by now; its entry must stay.
    if (current_.get() == this) current_ = nullptr;
}

}  // namespace UI

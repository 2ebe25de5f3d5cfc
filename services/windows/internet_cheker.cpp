#include "services/windows/internet_cheker.h"

#include "battle/bastion/bastion.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/popups/window_animations.h"
#include "platform/core/world.h"
#include "platform/io/device.h"

namespace Keldrath_Game {

namespace {

Gameplay::Bastion* LevelPlayer() {
    Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel.get();
    return level ? Gameplay::Bastion::Of(level->Player()) : nullptr;
}

}  // namespace

bool InternetCheker::IsHaveInternet() const { return world().device().IsOnline(); }

void InternetCheker::HoldPlayer(bool hold) {
    holding_ = hold;
    if (Gameplay::Bastion* player = LevelPlayer()) {
        if (hold)
            player->Hold(this);
        else
            player->Release(this);
    }
}

void InternetCheker::StartObject() {
    // The check reads and holds the level's player: nothing to do without one.
    if (!LevelPlayer() || IsHaveInternet()) return;
    StartCheck();
}

void InternetCheker::StartCheck() {
    if (!LevelPlayer()) return;
    if (routine_) StopCoroutine(routine_);
    if (window && !window->isShowed) window->ShowWindow();
    HoldPlayer(true);
    routine_ = StartCoroutine(Check());
}

platform::Routine InternetCheker::Check() {
    for (;;) {
        while (!IsHaveInternet()) co_await platform::NextFrame();
        if (!window || !window->isShowed) {
            // Nothing on screen to hide: only the hold goes.
            HoldPlayer(false);
            co_return;
        }
        float held = 0;
        while (IsHaveInternet() && held <= kHoldSeconds) {
            held += world().time().unscaledDeltaTime;
            co_await platform::NextFrame();
        }
        if (held > kHoldSeconds) break;
        // Lost again: the count starts from zero at the next return.
    }
    window->HideWindow(true);
    HoldPlayer(false);
}

void InternetCheker::OnDestroy() {
    if (holding_) HoldPlayer(false);
}

}  // namespace Keldrath_Game
